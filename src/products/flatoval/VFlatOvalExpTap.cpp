/*
 * Builds a saddle-type tap from its sizes and places its outlet straight above the mouth.
 */
#include "products/flatoval/VFlatOvalExpTap.h"

#include "catalogue/MvProportionValues.h"
#include "products/flatoval/MvFlatOvalRules.h"

MV_DEFINE_CLASS(VFlatOvalExpTap, "VFlatOvalExpTap", "VFlatOvalSaddle")

VFlatOvalExpTap::VFlatOvalExpTap(double height, double width, double height1) {
  SetSizes(height, width, height1);
}

// The outlet height is worked out from height1 on each update, not stored: with height1 400 and an
// addition of 50 the outlet lies at y = 250.
void VFlatOvalExpTap::UpdateJoints() {
  const double outletY = height1 / 2 + FlatOvalProportions().foTapAddition;
  PlaceTap(dimension, MvSituation(AcGePoint3d(0, outletY, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0)));
}
