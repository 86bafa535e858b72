/*
 * Reapplies the length rule after the base constructor, which cannot reach this class's
 * RuleLength().
 */
#include "products/flatoval/VFlatOvalShortBend.h"

#include <cmath>

MV_DEFINE_CLASS(VFlatOvalShortBend, "VFlatOvalShortBend", "VFlatOvalBend")

VFlatOvalShortBend::VFlatOvalShortBend(double height, double width, double angle)
    : VFlatOvalBend(height, width, angle) {
  ApplyRule();
}

// Size 300 gives 300 at 90 degrees, about 124 at 45.
double VFlatOvalShortBend::CalcLength(double size, double angle) { return size * std::tan(angle / 2); }
