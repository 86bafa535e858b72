/*
 * Builds a product's solid from its handle text in a local modeler context. The part and the
 * context last only for the call, so the caller receives a copy of the body.
 */
#include "api/PartBodyExport.h"

#include <memory>

#include "api/ExportRefusals.h"
#include "api/ExportTexts.h"
#include "arx/AcUt.h"
#include "api/PartQuery.h"
#include "product/MvAcisModeler.h"
#include "modeler/ErrorCode.h"
#include "product/MvProduct.h"

// The range is tested before the fraction is cut: 4.7 gives 4, but 3.9 and 32.5 both give 8.
int PartBodyResolution(double resolution) {
  constexpr int kDefault = 8;
  // Written so that NaN fails the test too.
  if (!(resolution >= kPartBodyMinResolution && resolution <= kPartBodyMaxResolution)) return kDefault;
  return static_cast<int>(resolution);
}

extern "C" {

bool AeroduxGetPartBody(const wchar_t* handle, double resolution, AModeler::Body** body) {
  if (!body) return false;
  *body = nullptr;
  PartQuery query;
  const std::string narrow = ExportNarrowText(handle);
  const std::unique_ptr<MvProduct> part(query.GetPart(narrow));
  if (!part) {
    SayNoProductEntity(nullptr, narrow);
    return false;
  }
  MvAcisModeler context;
  context.SetResolution(PartBodyResolution(resolution));
  bool built = false;
  try {
    built = context.MakeProductBody(part.get(), MvAcisModeler::kInsulated, 0.0, true, false);
  } catch (const AModeler::ErrorCode&) {
    // What the modeler refuses is a failed build; nothing may leave a plain function.
  }
  // A thrown ErrorCode leaves built false, so it ends here like a plain refusal, with *body still
  // null.
  if (!built) {
    acutPrintf(L"\nThe product's measures describe no solid body\n");
    return false;
  }
  *body = context.GetBody().copy();
  return true;
}

}  // extern "C"
