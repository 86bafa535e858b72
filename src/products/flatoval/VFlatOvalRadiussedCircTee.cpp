#include "products/flatoval/VFlatOvalRadiussedCircTee.h"

#include <numbers>

#include "catalogue/MvProportionValues.h"

MV_DEFINE_CLASS(VFlatOvalRadiussedCircTee, "VFlatOvalRadiussedCircTee", "VFlatOvalCircTee")

namespace {

// The run of a radiussed tee is this much longer than its collars and branch (mm).
constexpr double kRadiussedRunAddition = 2.0;
// What the radiussed limits allow beyond their values (mm), and the rounding of the sum:
// the table's 24 x 25.4 + 0.01 falls short of 609.61 in double precision.
constexpr double kRadiussedLimitAllowance = 0.01;
constexpr double kLimitRounding = 1e-9;

bool WithinLimit(double size, double limit) { return size <= limit + kRadiussedLimitAllowance + kLimitRounding; }

}  // namespace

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
  return VFlatOvalCircTee::GeometryOK() && WithinLimit(size1.GetHeight(), proportions.foRadiussedMaxSize) &&
         WithinLimit(branchSize.GetWidth(), proportions.foRadiussedMaxBranch);
}
