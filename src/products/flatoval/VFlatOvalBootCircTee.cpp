/*
 * Builds a tee with a circular boot branch on the shared boot form, fixing the branch at a right
 * angle and drawing its default lengths from the boot proportions.
 */
#include "products/flatoval/VFlatOvalBootCircTee.h"

#include <numbers>

#include "catalogue/MvProportionValues.h"

MV_DEFINE_CLASS(VFlatOvalBootCircTee, "VFlatOvalBootCircTee", "VFlatOvalCircTee")

VFlatOvalBootCircTee::VFlatOvalBootCircTee(double height1, double width1, double diameter, double length1,
                                           double length2, double length3, bool teeFlag, double bootAngle)
    : VFlatOvalBootForm(height1, width1, diameter, length1, length2, length3, std::numbers::pi / 2, teeFlag,
                        bootAngle) {}

void VFlatOvalBootCircTee::SetDefaultData() {
  VFlatOvalTeeBase::SetDefaultData();
  SetSideLengths(FlatOvalProportions().foBootOffset, FlatOvalProportions().foBootCircTeeAddition);
  // Must follow SetSideLengths, which sets length1: a diameter of 200 with a collar of 50 makes
  // both 300.
  length3 = length1;
}
