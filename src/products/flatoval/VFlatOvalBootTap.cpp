/*
 * Places the outlet of a boot tap on its host, reading the tap branch length afresh from the
 * proportion table at each placement.
 */
#include "products/flatoval/VFlatOvalBootTap.h"

#include "catalogue/MvProportionValues.h"
#include "products/flatoval/MvFlatOvalRules.h"

MV_DEFINE_CLASS(VFlatOvalBootTap, "VFlatOvalBootTap", "VFlatOvalSaddle")

VFlatOvalBootTap::VFlatOvalBootTap(double height, double width, double height1) {
  SetSizes(height, width, height1);
}

void VFlatOvalBootTap::UpdateJoints() {
  const double branch = FlatOvalProportions().foTapAddition;
  // With height1 300 and a branch length of 150, the outlet's y is 150 + 150 = 300.
  const AcGePoint3d outlet((height1 + 2 * branch) / branch, height1 / 2 + branch, 0);
  PlaceTap(dimension, MvSituation(outlet, AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0)));
}
