/*
 * Adjusts the plain circular cross in two places: shorter default side lengths with a longer run,
 * and size limits on top of its geometry test.
 */
#include "products/flatoval/VFlatOvalRadiussedCircX.h"

#include "catalogue/MvProportionValues.h"

MV_DEFINE_CLASS(VFlatOvalRadiussedCircX, "VFlatOvalRadiussedCircX", "VFlatOvalCircX")

void VFlatOvalRadiussedCircX::SetDefaultData() {
  VFlatOvalCircX::SetDefaultData();
  SetSideLengths(FlatOvalProportions().foTeeBranchAddition, FlatOvalProportions().foRadiussedTeeAddition);
  // Must follow SetSideLengths, which sets the length1 extended here.
  length1 += kRadiussedRunAddition;
}

bool VFlatOvalRadiussedCircX::GeometryOK() {
  const MvProportionValues& proportions = FlatOvalProportions();
  // The run's width has no limit here, only its height.
  return VFlatOvalCircX::GeometryOK() && WithinRadiussedLimit(size1.GetHeight(), proportions.foRadiussedMaxSize) &&
         WithinRadiussedLimit(branchSize3.GetWidth(), proportions.foRadiussedMaxBranch) &&
         WithinRadiussedLimit(branchSize4.GetWidth(), proportions.foRadiussedMaxBranch);
}
