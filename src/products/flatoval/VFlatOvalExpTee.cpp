/*
 * Fixes the tee's branch at a right angle and swaps in the expanded collar and boot branch length
 * when defaults are applied.
 */
#include "products/flatoval/VFlatOvalExpTee.h"

#include <numbers>

#include "catalogue/MvProportionValues.h"

MV_DEFINE_CLASS(VFlatOvalExpTee, "VFlatOvalExpTee", "VFlatOvalTee")

VFlatOvalExpTee::VFlatOvalExpTee(double height1, double width1, double height3, double width3, double length1,
                                 double length2, double length3, bool teeFlag, double bootAngle)
    : VFlatOvalTee(height1, width1, height3, width3, length1, length2, length3, std::numbers::pi / 2, teeFlag,
                   bootAngle) {}

// Starts from the tee base's defaults and passes over VFlatOvalTee's own. length3 is copied last
// because SetSideLengths has just changed length1.
void VFlatOvalExpTee::SetDefaultData() {
  VFlatOvalTeeBase::SetDefaultData();
  SetSideLengths(FlatOvalProportions().foExpTeeBranchAddition, FlatOvalProportions().foBootTeeAddition);
  length3 = length1;
}
