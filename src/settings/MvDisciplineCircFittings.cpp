/*
 * Computes default lengths of bends, reducers and tees from the arguments alone, where the base
 * class gives none.
 */
#include "settings/MvDisciplineCircFittings.h"

#include <cmath>
#include <numbers>

namespace {
// A branch angle this close to pi/2 is a right-angled branch: the angle usually comes
// from a computation, not a literal.
constexpr double kRightAngleTolerance = 1e-9;
constexpr double kSlantLimit = 0.001;
constexpr double kDefaultReducerAngle = 45.0;
}  // namespace

// The arc of a bend whose centreline radius equals the diameter: pi/2 at 100 mm gives about 157
// mm.
bool MvDisciplineCircFittings::calcCircBendLength(double angle, double diameter, double& length) const {
  length = angle * diameter;
  return true;
}

bool MvDisciplineCircFittings::calcCircReducer(double diameter1, double diameter2, double angleDegrees,
                                               double& length) const {
  const double angle = angleDegrees > 0.0 ? angleDegrees : kDefaultReducerAngle;
  // The absolute difference makes the order of the diameters irrelevant: 200 and 100 at 45 degrees
  // give 100 / 2 / 1 = 50.
  length = std::fabs(diameter2 - diameter1) / 2.0 / std::tan(angle * std::numbers::pi / 180.0);
  return true;
}

bool MvDisciplineCircFittings::calcCircTee(double mainDiameter, double branchDiameter, double branchAngle,
                                           double& branchLength, double& branchOffset, double& totalLength) const {
  constexpr double halfPi = std::numbers::pi / 2.0;
  const double r = branchDiameter / 2.0;
  // The lean away from a right angle, 0 at pi/2. Terms with tan(t) count only above kSlantLimit,
  // since dividing by a tangent near 0 would blow up.
  const double t = halfPi - branchAngle;
  const bool rightAngle = std::fabs(t) < kRightAngleTolerance;
  const double cosT = std::cos(t);

  double offset = r / cosT;
  if (t > kSlantLimit) offset -= mainDiameter / (2.0 * std::tan(t));
  if (r > offset) offset = r;

  double length = 0.15 * branchDiameter * (halfPi - t) / (halfPi * cosT) + mainDiameter / (2.0 * cosT);
  if (t > kSlantLimit) length += 2.0 * r * std::tan(t);

  const double g = rightAngle ? r : length * std::sin(t);
  const double h = rightAngle ? 0.0 : r * cosT;
  double total = h + g + offset;
  // At right angles, a main of 200 and a branch of 100 give length 15 + 100 = 115, total (0 + 50 +
  // 50) * 1.5 = 150 and offset 75.
  if (rightAngle) {
    total *= 1.5;
    offset = total / 2.0;
  }
  branchLength = length;
  branchOffset = offset;
  totalLength = total;
  return true;
}
