/*
 * Gives the cross with circular branches longer default lengths.
 */
#include "products/flatoval/VFlatOvalCircExpX.h"

#include "catalogue/MvProportionValues.h"

MV_DEFINE_CLASS(VFlatOvalCircExpX, "VFlatOvalCircExpX", "VFlatOvalCircX")

void VFlatOvalCircExpX::SetDefaultData() {
  VFlatOvalCircX::SetDefaultData();
  // Runs after the plain cross's rules so that these lengths replace theirs.
  SetRunLengths(FlatOvalProportions().foExpTeeBranchAddition, FlatOvalProportions().foBootCircTeeAddition);
}
