/*
 * Builds the hatch's article text: a pattern's text comes first, otherwise the code with width and
 * height, and the length wherever the country is not "DK".
 */
#include "products/rectangular/VRectInspectionHatch.h"

#include "products/rectangular/MvRectRules.h"
#include "settings/MvRegUnits.h"

MV_DEFINE_CLASS(VRectInspectionHatch, "VRectInspectionHatch", "VProduct")

std::string VRectInspectionHatch::GetDimensionName() {
  std::string pattern = RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  MvRectName name(model);
  name.Number(dimension.GetWidth()).Number(dimension.GetHeight());
  if (MvRegUnits::GetCountryName() != "DK") name.Number(length);
  return name.Text();
}
