#include "host/MvWorkspace.h"

#include "catalogue/MvSelector.h"

namespace {
// The drawing scale the plan outlines size their symbols with, until a project says.
constexpr double kDefaultDrawingScale = 50.0;
}  // namespace

MvWorkspace::MvWorkspace() : selector(std::make_unique<MvSelector>(nullptr)) { settings.value91 = kDefaultDrawingScale; }

MvWorkspace::~MvWorkspace() = default;
