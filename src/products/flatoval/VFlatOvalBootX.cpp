/*
 * Builds a cross with flat-oval boot branches, handing the boot offset to the boot form ahead of
 * the plain cross's own sizes.
 */
#include "products/flatoval/VFlatOvalBootX.h"

#include "catalogue/MvProportionValues.h"

MV_DEFINE_CLASS(VFlatOvalBootX, "VFlatOvalBootX", "VFlatOvalX")

VFlatOvalBootX::VFlatOvalBootX(double width1, double height1, double width3, double height3, double width4,
                               double height4, double length1, double length2, double length3, double length4,
                               double bootOffset)
    : VFlatOvalBootForm(MvFlatOvalBootOffset(bootOffset), width1, height1, width3, height3, width4, height4, length1,
                        length2, length3, length4) {}

void VFlatOvalBootX::SetDefaultData() {
  VFlatOvalX::SetDefaultData();
  // Overrides the lengths the plain cross has just set, so the order matters; width3 400 with a
  // collar of 50 gives length1 500.
  SetRunLengths(FlatOvalProportions().foBootOffset, FlatOvalProportions().foBootTeeAddition);
}
