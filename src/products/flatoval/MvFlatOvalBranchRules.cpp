#include "products/flatoval/MvFlatOvalBranchRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "catalogue/MvProportionValues.h"
#include "joint/MvFlatOvalJoint.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/rectangular/MvRectJoints.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

namespace {

// Below this |sin a| or |tan a| a branch runs along the run: nothing can be divided by it.
constexpr double kAlongTheRun = 1e-9;
constexpr double kRightAngleDegrees = 90.0;
constexpr double kStraightDegrees = 180.0;

}  // namespace

double FlatOvalBranchShift(double runWidth, double angle) {
  const double wholeDegrees = std::trunc(RadToDeg(angle));
  // Written so that a NaN angle is no shift either.
  if (!(std::abs(wholeDegrees - kRightAngleDegrees) >= MvGe::AngleTol())) return 0.0;
  if (!LeavesTheRun(angle)) return 0.0;
  return runWidth / (2 * std::tan(angle));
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

std::array<MvFlatOvalField, 3> MvFlatOvalReducedEnd::Fields() {
  return {MvFlatOvalField::Real("width2", *section.WidthField()),
          MvFlatOvalField::Real("height2", *section.HeightField()), MvFlatOvalField::Real("length4", length)};
}

void MvFlatOvalReducedEnd::SetDefaultLength(const MvFlatOvalDim& run, double allowance) {
  length = std::max(run.GetWidth() - section.GetWidth(), run.GetHeight() - section.GetHeight()) / 2 + allowance;
}

bool MvFlatOvalReducedEnd::Reduces(const MvFlatOvalDim& run, double liningAllowance) const {
  const double width = section.GetWidth(), height = section.GetHeight();
  return SizesAboveLining(liningAllowance, {width, height}) && (run.GetWidth() > width || run.GetHeight() > height);
}

void MvFlatOvalReducedEnd::PlaceEnd(MvJointPList& joints, int index, double runEnd) const {
  PlaceJointOf<MvFlatOvalJoint>(
      joints, index, section,
      MvSituation(AcGePoint3d(runEnd + length, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, -1, 0)));
}

void MvFlatOvalReducedEnd::AppendParams(std::vector<double>& params) const {
  params.insert(params.end(), {section.GetWidth(), section.GetHeight(), length});
}
