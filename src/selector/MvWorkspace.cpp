#include "selector/MvWorkspace.h"

#include "selector/MvProductBuilder.h"
#include "selector/MvSelector.h"
#include "object/MvObjectClass.h"
#include "product/MvProduct.h"

namespace {
// The drawing scale the plan outlines size their symbols with, until a project says.
constexpr double kDefaultDrawingScale = 50.0;
}  // namespace

MvWorkspace::MvWorkspace() {
  catalogue = std::make_unique<MvProductBuilder>();
  selector = std::make_unique<MvSelector>(catalogue.get());
  settings.value91 = kDefaultDrawingScale;
}

MvWorkspace::~MvWorkspace() = default;

std::string MvWorkspace::GetTypeDescription(MvProduct* product) const {
  return catalogue->GetTypeDescription(product->IsA()->GetName());
}
