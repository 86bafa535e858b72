/*
 * Builds the tee with its branch fixed at pi/2 and derives its lengths from the flat-side rule.
 */
#include "products/flatoval/VFlatOvalFlatTee.h"

#include <numbers>

MV_DEFINE_CLASS(VFlatOvalFlatTee, "VFlatOvalFlatTee", "VFlatOvalTee")

VFlatOvalFlatTee::VFlatOvalFlatTee(double height1, double width1, double height3, double width3, double length1,
                                   double length2, double length3, bool teeFlag, double bootAngle)
    : VFlatOvalTee(height1, width1, height3, width3, length1, length2, length3, std::numbers::pi / 2, teeFlag,
                   bootAngle) {
  // Virtual calls made during base construction cannot reach this class's BranchOnFlatSide, so the
  // joints are placed here.
  UpdateJointStructure();
}

void VFlatOvalFlatTee::SetDefaultData() {
  VFlatOvalTeeBase::SetDefaultData();
  SetFlatSideLengths();
}
