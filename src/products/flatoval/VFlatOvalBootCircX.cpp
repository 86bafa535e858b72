/*
 * Builds a cross with circular boot branches: the plain cross does the general work, and the boot
 * proportions supply the default lengths.
 */
#include "products/flatoval/VFlatOvalBootCircX.h"

#include "catalogue/MvProportionValues.h"

MV_DEFINE_CLASS(VFlatOvalBootCircX, "VFlatOvalBootCircX", "VFlatOvalCircX")

VFlatOvalBootCircX::VFlatOvalBootCircX(double width1, double height1, double diameter3, double diameter4,
                                       double length1, double length2, double length3, double length4,
                                       double bootOffset)
    : VFlatOvalBootForm(MvFlatOvalBootOffset(bootOffset), width1, height1, diameter3, diameter4, length1, length2,
                        length3, length4) {}

void VFlatOvalBootCircX::SetDefaultData() {
  VFlatOvalCircX::SetDefaultData();
  // Comes after the plain cross's rules so that the boot lengths replace theirs; diameter3 200
  // with a collar of 50 gives length1 300.
  SetRunLengths(FlatOvalProportions().foBootOffset, FlatOvalProportions().foBootCircTeeAddition);
}
