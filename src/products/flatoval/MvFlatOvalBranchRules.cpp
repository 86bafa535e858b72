#include "products/flatoval/MvFlatOvalBranchRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "catalogue/MvProportionValues.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvJointPList.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

namespace {

// Below this |sin a| or |tan a| a branch runs along the run: nothing can be divided by it.
constexpr double kAlongTheRun = 1e-9;
constexpr double kRightAngleDegrees = 90.0;
constexpr double kStraightDegrees = 180.0;
// What the radiussed limits allow beyond their values (mm), and the rounding of the sum:
// the table's 24 x 25.4 + 0.01 falls short of 609.61 in double precision.
constexpr double kRadiussedLimitAllowance = 0.01;
constexpr double kLimitRounding = 1e-9;

// RadToDeg(angle) truncated toward zero to whole degrees, as the branch rules count
// them. A value within 1e-9 degrees of a whole number is that number: 93 degrees stored
// in radians reads back as 92.99999999999999 and must stay 93. NaN stays NaN.
double WholeDegrees(double angle) {
  constexpr double kConversionSlack = 1e-9;
  const double degrees = RadToDeg(angle);
  const double nearest = std::round(degrees);
  return std::abs(degrees - nearest) <= kConversionSlack ? nearest : std::trunc(degrees);
}

}  // namespace

double FlatOvalBranchShift(double runWidth, double angle) {
  const double wholeDegrees = WholeDegrees(angle);
  // Written so that a NaN angle is no shift either.
  if (!(std::abs(wholeDegrees - kRightAngleDegrees) >= MvGe::AngleTol())) return 0.0;
  if (!LeavesTheRun(angle)) return 0.0;
  return runWidth / (2 * std::tan(angle));
}

double LateralBranchOffset(double runWidth, double angle) {
  // Written so that a NaN angle is no shift either.
  if (!(std::abs(WholeDegrees(angle)) >= MvGe::AngleTol())) return 0.0;
  return FlatOvalBranchShift(runWidth, angle);
}

MvSituation LateralBranchSituation(double length2, double angle, double shift, double side) {
  const double cosine = std::cos(angle), sine = std::sin(angle);
  const double across = angle + MvPi / 2;
  return MvSituation(AcGePoint3d(length2 * cosine - shift, side * length2 * sine, 0),
                     AcGeVector3d(cosine, side * sine, 0), AcGeVector3d(std::cos(across), side * std::sin(across), 0));
}

MvSituation FlatSideBranchSituation(double length2, double side) {
  return MvSituation(AcGePoint3d(0, 0, side * length2), AcGeVector3d(0, 0, side), AcGeVector3d(0, 1, 0));
}

void SetLateralBranchLengths(double branchWidth, double runWidth, double angle, double& length1, double& length2) {
  if (!LeavesTheRun(angle)) return;
  const MvProportionValues& proportions = FlatOvalProportions();
  const double sine = std::sin(angle);
  length1 = branchWidth / sine + 2 * proportions.foTeeBranchAddition;
  length2 = branchWidth / (2 * std::tan(angle)) + proportions.foTeeLengthAddition + runWidth / (2 * sine);
}

bool WithinRadiussedLimit(double size, double limit) {
  return size <= limit + kRadiussedLimitAllowance + kLimitRounding;
}

bool LeavesTheRun(double angle) {
  return std::abs(std::sin(angle)) >= kAlongTheRun && std::abs(std::tan(angle)) >= kAlongTheRun;
}

double SquareBranchAngle(double angle) { return std::abs(std::sin(angle)) < kAlongTheRun ? MvPi / 2 : angle; }

bool LateralBranchAngleOK(double angle) {
  const double degrees = RadToDeg(angle);
  const double tolerance = MvGe::AngleTol();
  return std::abs(degrees) >= tolerance && std::abs(degrees - kStraightDegrees) >= tolerance;
}

MvFlatOvalBootOffset::MvFlatOvalBootOffset() : value(FlatOvalProportions().foBootOffset) {}

bool MvFlatOvalBootOffset::IsFlipped() const { return value == -FlatOvalProportions().foBootOffset; }

void MvFlatOvalBootOffset::SetFlipped(bool flipped) {
  const double collar = FlatOvalProportions().foBootOffset;
  value = flipped ? -collar : collar;
}

void MvFlatOvalBootOffset::PlaceBranch(MvJointPList& joints, int index, double y) const {
  if (MvJoint* joint = std::as_const(joints)[static_cast<unsigned int>(index)])
    joint->situation.origin = AcGePoint3d(value, y, 0);
}

std::array<MvFlatOvalField, 3> MvFlatOvalReducedEnd::Fields(const char* lengthName) {
  return {MvFlatOvalField::Real("width2", *section.WidthField()),
          MvFlatOvalField::Real("height2", *section.HeightField()), MvFlatOvalField::Real(lengthName, length)};
}

void MvFlatOvalReducedEnd::SetDefaultLength(const MvFlatOvalDim& run, double allowance) {
  length = std::max(run.GetWidth() - section.GetWidth(), run.GetHeight() - section.GetHeight()) / 2 + allowance;
}

bool MvFlatOvalReducedEnd::Reduces(const MvFlatOvalDim& run, double liningAllowance) const {
  const double width = section.GetWidth(), height = section.GetHeight();
  return SizesAboveLining(liningAllowance, {width, height}) && (run.GetWidth() > width || run.GetHeight() > height);
}

void MvFlatOvalReducedEnd::PlaceEnd(MvJointPList& joints, int index) const {
  auto* joint = dynamic_cast<MvFlatOvalJoint*>(std::as_const(joints)[static_cast<unsigned int>(index)]);
  if (joint == nullptr) return;
  joint->dimension.Set(section);
  joint->situation.origin.x += length;
}
