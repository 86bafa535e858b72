/*
 * Changes the circular tee's default lengths and loosens its size test; the branch is held square
 * by passing a right angle to the base constructor.
 */
#include "products/flatoval/VFlatOvalCircExpTee.h"

#include <numbers>

#include "catalogue/MvProportionValues.h"

MV_DEFINE_CLASS(VFlatOvalCircExpTee, "VFlatOvalCircExpTee", "VFlatOvalCircTee")

VFlatOvalCircExpTee::VFlatOvalCircExpTee(double height1, double width1, double diameter, double length1, double length2,
                                         double length3, bool teeFlag, double bootAngle)
    : VFlatOvalCircTee(height1, width1, diameter, length1, length2, length3, std::numbers::pi / 2, teeFlag, bootAngle) {
}

void VFlatOvalCircExpTee::SetDefaultData() {
  // Passes over VFlatOvalCircTee, which would clear the lining allowance.
  VFlatOvalTeeBase::SetDefaultData();
  SetSideLengths(FlatOvalProportions().foExpTeeBranchAddition, FlatOvalProportions().foBootCircTeeAddition);
  // Has to follow SetSideLengths, which works out length1.
  length3 = length1;
}

bool VFlatOvalCircExpTee::GeometryOK() {
  // The 0 stands in place of liningAllowance, so a lined tee is tested on its bare sizes.
  return SizesAboveLining(0.0, {size1.GetWidth(), size1.GetHeight(), branchSize.GetWidth()});
}
