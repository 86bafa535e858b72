/*
 * Passes its sizes and angle straight to the circular tee and replaces only the default lengths.
 */
#include "products/flatoval/VFlatOvalLateralCircTee.h"

MV_DEFINE_CLASS(VFlatOvalLateralCircTee, "VFlatOvalLateralCircTee", "VFlatOvalCircTee")

VFlatOvalLateralCircTee::VFlatOvalLateralCircTee(double height1, double width1, double diameter, double length1,
                                                 double length2, double length3, double angle, bool teeFlag,
                                                 double bootAngle)
    : VFlatOvalCircTee(height1, width1, diameter, length1, length2, length3, angle, teeFlag, bootAngle) {}

void VFlatOvalLateralCircTee::SetDefaultData() {
  // Calls VFlatOvalTeeBase directly, so any defaults of VFlatOvalCircTee are bypassed; the
  // branch's width serves as its diameter.
  VFlatOvalTeeBase::SetDefaultData();
  SetLateralLengths(branchSize.GetWidth());
}
