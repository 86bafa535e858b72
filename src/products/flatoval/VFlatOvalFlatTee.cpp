#include "products/flatoval/VFlatOvalFlatTee.h"

#include <numbers>

#include "catalogue/MvProportionValues.h"

MV_DEFINE_CLASS(VFlatOvalFlatTee, "VFlatOvalFlatTee", "VFlatOvalTee")

VFlatOvalFlatTee::VFlatOvalFlatTee(double height1, double width1, double height3, double width3, double length1, double length2,
                                   double length3, bool teeFlag, double bootAngle)
    : VFlatOvalTee(height1, width1, height3, width3, length1, length2, length3, std::numbers::pi / 2, teeFlag, bootAngle) {
  UpdateJointStructure();
}

void VFlatOvalFlatTee::SetDefaultData() {
  VFlatOvalTeeBase::SetDefaultData();
  const MvProportionValues& proportions = FlatOvalProportions();
  SetSquareLengths(height3, proportions.foTeeBranchAddition, size1.GetHeight() / 2, proportions.foTeeLengthAddition);
  length3 = width3;
}
