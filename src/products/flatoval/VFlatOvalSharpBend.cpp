/*
 * Replaces the bend's length rule with half the size plus a fixed addition, and limits the angle
 * to 90 degrees.
 */
#include "products/flatoval/VFlatOvalSharpBend.h"

#include "catalogue/MvProportionValues.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VFlatOvalSharpBend, "VFlatOvalSharpBend", "VFlatOvalBend")

VFlatOvalSharpBend::VFlatOvalSharpBend(double height, double width, double angle)
    : VFlatOvalBend(height, width, angle) {
  // Needed again here: during the base constructor RuleLength() is still the plain bend's.
  ApplyRule();
}

double VFlatOvalSharpBend::CalcLength(double size, double) {
  return size / 2 + FlatOvalProportions().foSharpBendAddition;
}

double VFlatOvalSharpBend::CalcMinLength(double, double width, double angle) { return CalcLength(width, angle); }

// The angle is rounded to whole degrees first, so 89.6 passes as 90 while 89.4 is refused.
bool VFlatOvalSharpBend::GeometryOK() { return RoundToInt(RadToDeg(angle)) == 90 && VFlatOvalBend::GeometryOK(); }

std::string VFlatOvalSharpBend::GetDimensionName() {
  if (std::string pattern = FlatOvalPatternName(*this); !pattern.empty()) return pattern;
  return MvFlatOvalName(model, liningAllowance)
      .Size(dimension.GetWidth(), dimension.GetHeight())
      .Flanges(*this, {0})
      .Text();
}
