/*
 * Moves the circular tee's branch to the flat side and derives its lengths from the run's height.
 */
#include "products/flatoval/VFlatOvalFlatCircTee.h"

#include <numbers>

MV_DEFINE_CLASS(VFlatOvalFlatCircTee, "VFlatOvalFlatCircTee", "VFlatOvalCircTee")

VFlatOvalFlatCircTee::VFlatOvalFlatCircTee(double height1, double width1, double diameter, double length1,
                                           double length2, double length3, bool teeFlag, double bootAngle)
    : VFlatOvalCircTee(height1, width1, diameter, length1, length2, length3, std::numbers::pi / 2, teeFlag, bootAngle) {
  // Places the joints again, because during the parent's construction BranchOnFlatSide still gives
  // the parent's answer.
  UpdateJointStructure();
}

// Calls the tee base directly, passing over the circular tee's own defaults.
void VFlatOvalFlatCircTee::SetDefaultData() {
  VFlatOvalTeeBase::SetDefaultData();
  SetFlatSideLengths();
}
