/*
 * Gives a flat-oval boot tee its default lengths, starting from the rules common to the tees and
 * then applying the boot collar and boot branch length.
 */
#include "products/flatoval/VFlatOvalBootTee.h"

#include <numbers>

#include "catalogue/MvProportionValues.h"

MV_DEFINE_CLASS(VFlatOvalBootTee, "VFlatOvalBootTee", "VFlatOvalTee")

VFlatOvalBootTee::VFlatOvalBootTee(double height1, double width1, double height3, double width3, double length1,
                                   double length2, double length3, bool teeFlag, double bootAngle)
    : VFlatOvalBootForm(height1, width1, height3, width3, length1, length2, length3, std::numbers::pi / 2, teeFlag,
                        bootAngle) {}

void VFlatOvalBootTee::SetDefaultData() {
  VFlatOvalTeeBase::SetDefaultData();
  SetSideLengths(FlatOvalProportions().foBootOffset, FlatOvalProportions().foBootTeeAddition);
  // Copied last, because length1 has its boot value only once SetSideLengths has run.
  length3 = length1;
}
