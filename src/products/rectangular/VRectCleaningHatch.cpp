/*
 * Builds the hatch's article text from the pattern or, when that gives nothing, from the code,
 * width and height. The Danish ending is added after this choice, so it also follows a text that
 * came from a pattern.
 */
#include "products/rectangular/VRectCleaningHatch.h"

#include "products/rectangular/MvRectRules.h"
#include "settings/MvRegUnits.h"

MV_DEFINE_CLASS(VRectCleaningHatch, "VRectCleaningHatch", "VProduct")

namespace {

// What a Danish cleaning hatch's name ends with.
constexpr const char* kDanishHatchMark = "T1";

}  // namespace

std::string VRectCleaningHatch::GetDimensionName() {
  const bool danish = MvRegUnits::GetCountryName() == "DK";
  std::string pattern = RectPatternName(*this, {});
  MvRectName name = pattern.empty() ? MvRectName(model).Number(dimension.GetWidth()).Number(dimension.GetHeight())
                                    : MvRectName(pattern);
  if (!danish) return name.Text();
  return RectNameWithWord(name, kDanishHatchMark).Text();
}
