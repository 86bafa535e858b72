/*
 * Forwards its sizes and angle to the flat-oval tee and replaces only the default lengths.
 */
#include "products/flatoval/VFlatOvalLateralTee.h"

MV_DEFINE_CLASS(VFlatOvalLateralTee, "VFlatOvalLateralTee", "VFlatOvalTee")

VFlatOvalLateralTee::VFlatOvalLateralTee(double height1, double width1, double height3, double width3, double length1,
                                         double length2, double length3, double angle, bool teeFlag, double bootAngle)
    : VFlatOvalTee(height1, width1, height3, width3, length1, length2, length3, angle, teeFlag, bootAngle) {}

void VFlatOvalLateralTee::SetDefaultData() {
  // Goes straight to VFlatOvalTeeBase, bypassing any defaults of VFlatOvalTee, before the lengths
  // are derived from width3.
  VFlatOvalTeeBase::SetDefaultData();
  SetLateralLengths(width3);
}
