// The rules the flat-oval tees and crosses share for their branches and their run: where
// an angled branch meets the run, the angles a square or a lateral branch may take, the
// boot offset that moves a branch along the run, and the reduced run end beyond the
// branches.
#pragma once

#include <array>

#include "filing/MvFlatOvalDim.h"
#include "util/MvSituation.h"
#include "products/flatoval/MvFlatOvalField.h"

class MvJointPList;

// How far the foot of a branch's axis lies from the run's middle (towards the run's
// start, x < 0, for a positive result) so that the centre line of a branch at the angle
// (radians, from the run towards joint 2) crosses the run's side, half the run's width
// from its axis, at x = 0. A branch whose whole degrees (truncated toward zero) lie
// within MvGe::AngleTol of 90 counts as square and is not shifted; nor is one along the
// run (|tan a| below 1e-9), whose centre line never crosses the side.
double FlatOvalBranchShift(double runWidth, double angle);

// FlatOvalBranchShift for the branches of a lateral cross, which are not shifted either
// when their whole degrees lie within MvGe::AngleTol of 0.
double LateralBranchOffset(double runWidth, double angle);

// A branch end of a tee or cross on the run's side at -y (side -1) or +y (side +1).
struct MvFlatOvalBranchEnd {
  int index;    // the joint
  double side;  // -1 or +1
};

// Where a branch end lies length2 out along a branch at the angle (radians, from the run
// towards joint 2) on that side, its foot shift behind the run's middle: facing out along
// the branch, its y axis a quarter turn further.
MvSituation LateralBranchSituation(double length2, double angle, double shift, double side);
// Where a branch end on a flat side lies length2 from the run's axis: at (0, 0,
// side * length2) facing along z to that side, its y axis +y.
MvSituation FlatSideBranchSituation(double length2, double side);

// The lateral length rules for a branch that wide (along the run) at the angle:
// length1 = b / sin a + two run collars, length2 = b / (2 tan a) + the branch length +
// runWidth / (2 sin a). A branch along the run (LeavesTheRun false) keeps both lengths.
void SetLateralBranchLengths(double branchWidth, double runWidth, double angle, double& length1, double& length2);

// What a radiussed run and branch are longer by, and their size limits: a size passes
// up to its limit (radiussedTeeMaxRunSize, radiussedTeeMaxBranchSize) plus 0.01.
inline constexpr double kRadiussedRunAddition = 2.0;  // mm
bool WithinRadiussedLimit(double size, double limit);

// Whether sin and tan of the angle are far enough from 0 (1e-9) to divide by: a branch
// that does not run along the run.
bool LeavesTheRun(double angle);

// The angle a square branch takes: a right angle in place of one along the run (|sin a|
// below 1e-9), which the selector hands a tee or cross when the request names no angle;
// any other angle as it is.
double SquareBranchAngle(double angle);

// Whether a lateral branch's angle lies further than MvGe::AngleTol from 0 and from 180
// degrees.
bool LateralBranchAngleOK(double angle);

// The shift of a boot branch along the run from the run's middle: +bootTeeRunCollar of
// the proportion table, minus that when the boot is flipped to the run's start; a record
// or SetData may give any value. Published and filed as "bootOffset".
struct MvFlatOvalBootOffset {
  // The proportions' bootTeeRunCollar.
  MvFlatOvalBootOffset();
  explicit MvFlatOvalBootOffset(double offset) : value(offset) {}

  // Exactly minus the proportions' collar.
  bool IsFlipped() const;
  // Minus the collar when flipped, else plus it.
  void SetFlipped(bool flipped);
  MvFlatOvalField Field() { return MvFlatOvalField::Real("bootOffset", value); }
  // Moves the branch joint at the index (when there is one) to (value, y, 0), its axes
  // as they are.
  void PlaceBranch(MvJointPList& joints, int index, double y) const;

  double value;  // mm
};

// The reduced run end of a reducer tee or cross: the section of joint 2 ("height2",
// "width2") and the length of the reducing part beyond the run's own end (a tee's
// "length4", a cross's "length5"). Filed and published as three reals, width first, then
// the length.
struct MvFlatOvalReducedEnd {
  // width2, height2, the length under its name.
  std::array<MvFlatOvalField, 3> Fields(const char* lengthName);
  // Half the larger of the two size steps from the run, plus the allowance.
  void SetDefaultLength(const MvFlatOvalDim& run, double allowance);
  // Both sizes above the lining allowance and at least one smaller than the run's.
  bool Reduces(const MvFlatOvalDim& run, double liningAllowance) const;
  // Gives the joint at the index (a flat-oval one, placed at the run's end) the reduced
  // section and moves it the length further along +x, its axes as they are.
  void PlaceEnd(MvJointPList& joints, int index) const;

  MvFlatOvalDim section;  // height2, width2
  double length = 0.0;    // length4 or length5, mm
};
