/*
 * Applies the plain cross's defaults, then lengthens the run and branches.
 */
#include "products/flatoval/VFlatOvalExpX.h"

#include "catalogue/MvProportionValues.h"

MV_DEFINE_CLASS(VFlatOvalExpX, "VFlatOvalExpX", "VFlatOvalX")

void VFlatOvalExpX::SetDefaultData() {
  VFlatOvalX::SetDefaultData();
  SetRunLengths(FlatOvalProportions().foExpTeeBranchAddition, FlatOvalProportions().foBootTeeAddition);
}
