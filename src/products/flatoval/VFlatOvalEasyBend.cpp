/*
 * Builds the bend through its parent, then sets the length by the easy-way rule.
 */
#include "products/flatoval/VFlatOvalEasyBend.h"

MV_DEFINE_CLASS(VFlatOvalEasyBend, "VFlatOvalEasyBend", "VFlatOvalBend")

VFlatOvalEasyBend::VFlatOvalEasyBend(double height, double width, double angle) : VFlatOvalBend(height, width, angle) {
  // Runs in this constructor's body because virtual calls made during the parent's construction do
  // not reach this class's EasyWay and LengthFollowsRule.
  ApplyRule();
}
