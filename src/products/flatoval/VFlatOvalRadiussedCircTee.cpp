#include "products/flatoval/VFlatOvalRadiussedCircTee.h"

#include <numbers>

#include "catalogue/MvProportionValues.h"
#include "products/flatoval/MvFlatOvalBranchRules.h"

MV_DEFINE_CLASS(VFlatOvalRadiussedCircTee, "VFlatOvalRadiussedCircTee", "VFlatOvalCircTee")

VFlatOvalRadiussedCircTee::VFlatOvalRadiussedCircTee(double height1, double width1, double diameter, double length1,
                                                     double length2, double length3, bool teeFlag, double bootAngle)
    : VFlatOvalCircTee(height1, width1, diameter, length1, length2, length3, std::numbers::pi / 2, teeFlag, bootAngle) {
}

void VFlatOvalRadiussedCircTee::SetDefaultData() {
  VFlatOvalTeeBase::SetDefaultData();
  SetSideLengths(FlatOvalProportions().foTeeBranchAddition, FlatOvalProportions().foRadiussedTeeAddition);
  length1 += kRadiussedRunAddition;
  length3 = branchSize.GetWidth();
}

bool VFlatOvalRadiussedCircTee::GeometryOK() {
  const MvProportionValues& proportions = FlatOvalProportions();
  return VFlatOvalCircTee::GeometryOK() && WithinRadiussedLimit(size1.GetHeight(), proportions.foRadiussedMaxSize) &&
         WithinRadiussedLimit(branchSize.GetWidth(), proportions.foRadiussedMaxBranch);
}
