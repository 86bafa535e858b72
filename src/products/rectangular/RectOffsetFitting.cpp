/*
 * Computes lengths, slants and validity for rectangular fittings whose outlet may differ in size
 * from the inlet and be shifted sideways. The functions only read the fitting they are given; the
 * caller applies the results. Two helpers at the end add the offset type, and for one type the
 * offsets themselves, to an article name.
 */
#include "products/rectangular/RectOffsetFitting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "products/rectangular/MvRectRules.h"
#include "settings/MvRegUnits.h"

namespace {

// The limits of the Danish length table (mm) and its three lengths.
constexpr double kTableShortSide = 350.0;
constexpr double kTableMiddleSide = 750.0;
constexpr double kTableShort = 300.0;
constexpr double kTableMiddle = 450.0;
constexpr double kTableLong = 600.0;

constexpr double kMetricLengthStep = 50.0;
constexpr double kInchLengthStep = 1.0;

}  // namespace

double RectFittingLengthStep() {
  // Any unit other than "inch" gets the step of 50.
  return MvRegUnits::GetUnitName("measure") == "inch" ? kInchLengthStep : kMetricLengthStep;
}

double RectFittingTableLength(double side) {
  // Limits belong to the shorter length: 350 gives 300, 351 gives 450, 750 still gives 450 and 751
  // gives 600.
  if (side <= kTableShortSide) return kTableShort;
  if (side <= kTableMiddleSide) return kTableMiddle;
  return kTableLong;
}

double RectFittingSlopeLength(const RectOffsetFitting& fitting, double angleDegrees) {
  const double a = fitting.a, b = fitting.b, c = fitting.c, d = fitting.d;
  // The slope is measured over a trial length, the larger inlet side; the fitting's own l is not
  // used.
  const double l = std::max(a, b);
  // With f at 0 the edges on the +y side are flush: a = 400 and c = 300 give a centre shift of 50,
  // so both edges lie at y = 200.
  const double yo = (a - c) / 2 + fitting.f;
  const double zo = (b - d) / 2 + fitting.e;
  // Each inlet corner with the outlet corner on the same side in both directions.
  const double sides[4][2] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
  double steepest = 0.0;
  double slant = 0.0;
  for (const auto& side : sides) {
    const AcGePoint3d inlet(0, side[0] * a / 2, side[1] * b / 2);
    const AcGePoint3d outlet(l, yo + side[0] * c / 2, zo + side[1] * d / 2);
    const AcGeVector3d towardsInlet = inlet - outlet;
    const double across = std::hypot(towardsInlet.y, towardsInlet.z);
    const double theta = std::atan2(across, -towardsInlet.x);
    // The strict test starting from 0 leaves steepest at 0 when no corner is displaced, and the
    // trial length is then used.
    if (theta > steepest) {
      steepest = theta;
      slant = towardsInlet.length();
    }
  }
  // With a = 400, b = d = 200, c = 300, no offsets and 30 degrees, the steepest corner moves 100
  // over 400; its slant of 412.3 times 0.866 gives 357.
  double length = steepest > 0 ? std::cos(angleDegrees * std::numbers::pi / 180) * slant : l;
  length = std::trunc(length);
  // Rounds down to a whole step, so 357 becomes 350 in steps of 50, and anything below one step
  // becomes 0.
  return length - std::fmod(length, RectFittingLengthStep());
}

bool RectFittingShapeOK(const RectOffsetFitting& fitting, const std::string& country) {
  const double a = fitting.a, b = fitting.b, c = fitting.c, d = fitting.d;
  const double e = fitting.e, f = fitting.f, l = fitting.l;
  if (!(a > 0 && b > 0 && c > 0 && d > 0 && l > 0)) return false;
  if (country == "DK") return true;
  // Tests whether inlet and outlet, seen along x, overlap or touch in both directions. With b =
  // 200 and d = 150, e may run from -200 to 150.
  const bool overlaps = d >= e && e >= -b && c >= f && f >= -a;
  return overlaps || (std::abs(f) <= l && std::abs(e) <= l);
}

namespace {

// The slant over the length of the steeper of two walls displaced by first and second.
double SteeperSlant(double l, double first, double second) {
  // Displacements are compared by their whole parts, and a tie takes the second.
  const double displacement = std::abs(std::trunc(second)) < std::abs(std::trunc(first)) ? first : second;
  return std::hypot(l, displacement);
}

}  // namespace

double RectFittingEccentricSlant(const RectOffsetFitting& fitting) {
  const double e = fitting.e, f = fitting.f, l = fitting.l;
  // Opposite walls shift differently when the sizes differ: b = 200, d = 150 and e = 30 give 30
  // and 80, so over l = 400 the slant is about 407.9.
  const double acrossHeight = SteeperSlant(l, e, fitting.b - fitting.d + e);
  const double acrossWidth = SteeperSlant(l, f, fitting.a - fitting.c + f);
  return std::max(acrossHeight, acrossWidth);
}

MvRectName RectNameWithOffsetType(const MvRectName& name, int type) {
  return RectNameWithWord(name, "T" + std::to_string(type));
}

void AppendOtherOffsets(MvRectName& name, int type, double f, double e) {
  // Both offsets print with their sign reversed, f first: f = 20 and e = -10 add -20 and 10. Other
  // types leave the name unchanged.
  if (type == kRectOtherOffset) name.Number(-f).Number(-e);
}
