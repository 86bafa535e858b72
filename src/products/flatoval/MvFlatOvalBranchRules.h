// The rules the flat-oval tees and crosses share for their branches and their run: where
// an angled branch meets the run, the angles a square or a lateral branch may take, the
// boot offset that moves a branch along the run, and the reduced run end beyond the
// branches.
#pragma once

#include <array>
#include <vector>

#include "joint/MvFlatOvalDim.h"
#include "products/flatoval/MvFlatOvalField.h"

class MvJointPList;

// How far the foot of a branch's axis lies from the run's middle (towards the run's
// start, x < 0, for a positive result) so that the centre line of a branch at the angle
// (radians, from the run towards joint 2) crosses the run's side, half the run's width
// from its axis, at x = 0. A branch whose whole degrees (truncated toward zero) lie
// within MvGe::AngleTol of 90 counts as square and is not shifted; nor is one along the
// run (|tan a| below 1e-9), whose centre line never crosses the side.
double FlatOvalBranchShift(double runWidth, double angle);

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
// "width2") and the length of the reducing part beyond the run's own end ("length4").
// Filed and published as three reals, width first, then the length.
struct MvFlatOvalReducedEnd {
  // width2, height2, length4.
  std::array<MvFlatOvalField, 3> Fields();
  // Half the larger of the two size steps from the run, plus the allowance.
  void SetDefaultLength(const MvFlatOvalDim& run, double allowance);
  // Both sizes above the lining allowance and at least one smaller than the run's.
  bool Reduces(const MvFlatOvalDim& run, double liningAllowance) const;
  // Gives the joint at the index (a flat-oval one) the reduced section and the place
  // length beyond the run's end at (runEnd, 0, 0): facing +x, its y axis -y.
  void PlaceEnd(MvJointPList& joints, int index, double runEnd) const;
  // Appends width2, height2, length4.
  void AppendParams(std::vector<double>& params) const;

  MvFlatOvalDim section;  // height2, width2
  double length = 0.0;    // length4, mm
};
