#include "api/PartBodyExport.h"

#include <memory>

#include "api/ExportTexts.h"
#include "api/PartQuery.h"
#include "product/MvAcisModeler.h"
#include "modeler/ErrorCode.h"
#include "product/MvProduct.h"

int PartBodyResolution(double resolution) {
  constexpr int kDefault = 8;
  // Written so that NaN fails the test too.
  if (!(resolution >= 4.0 && resolution <= 32.0)) return kDefault;
  return static_cast<int>(resolution);
}

extern "C" {

bool AeroduxGetPartBody(const wchar_t* handle, double resolution, AModeler::Body** body) {
  if (!body) return false;
  *body = nullptr;
  PartQuery query;
  const std::unique_ptr<MvProduct> part(query.GetPart(ExportNarrowText(handle)));
  if (!part) return false;
  MvAcisModeler context;
  context.SetResolution(PartBodyResolution(resolution));
  try {
    if (!context.MakeProductBody(part.get(), MvAcisModeler::kInsulated, 0.0, true, false)) return false;
  } catch (const AModeler::ErrorCode&) {
    // What the modeler refuses is a failed build; nothing may leave a plain function.
    return false;
  }
  *body = context.GetBody().copy();
  return true;
}

}  // extern "C"
