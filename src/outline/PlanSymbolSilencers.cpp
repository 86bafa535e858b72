// Silencer symbols: short ticks across the duct, alternately from its two sides, each
// from one edge to a sixth of the width past the axis.
#include <cmath>
#include <vector>

#include "filing/MvRectDim.h"
#include "joint/MvRectJoint.h"
#include "outline/PlanSymbol.h"
#include "products/circular/VCircBendSilencer.h"
#include "products/circular/VCircSilencer.h"
#include "products/rectangular/VRectBendSilencer.h"
#include "products/rectangular/VRectCircSilencer.h"
#include "products/rectangular/VRectOffsetSilencer.h"
#include "products/rectangular/VRectSilencer.h"
#include "settings/MvRegUnits.h"
#include "util/MvGe.h"

namespace {

using P = AcGePoint3d;

// Whether the product's own plane (its Z vector) lies horizontal within 1e-5 radians.
bool LiesFlat(const MvSituation& situation) {
  // The angle runs from 0 to π and both ends pass, so a product turned upside down lies flat as
  // well.
  const double angle = situation.GetZVector().angleTo(AcGeVector3d::kZAxis);
  return !(angle > 1e-5 && angle < M_PI - 1e-5);
}

// n ticks at len·(i + 1)/(n + 1) − len/2 of a duct of width q, the first from +y.
void Ticks(const PlanSymbol& s, double q, double len, int n) {
  // With len = 400 and n = 3 the step is 100 and the ticks stand at x = -100, 0 and 100, none on
  // an end. For q = 300 the first runs from y = 150 to -50, the second from -150 to 50.
  const double step = len / (n + 1);
  double sign = 1.0;
  for (int i = 0; i < n; ++i) {
    const double x = step * (i + 1) - len / 2;
    // These points are in the duct's own coordinates and go with true; the bends place their
    // points themselves and pass false.
    s.Segment(P(x, sign * q / 2, 0), P(x, -sign * q / 6, 0), true);
    sign = -sign;
  }
}

void CircularBend(const PlanSymbol& s, VCircBendSilencer* bend) {
  MvSituation own = bend->situation;
  if (!LiesFlat(own)) return;
  const double d = bend->GetMajorDiameter();
  // tan(π/4) is 1, so r is the bend's length but for rounding.
  const double r = bend->GetLength() / std::tan(M_PI / 4);
  const AcGeVector3d n = own.GetZVector();
  own.origin.z = 0.0;
  AcGeVector3d u(own.xAxis.x, own.xAxis.y, 0.0);
  u = u.normal();
  // Ticks 1 and 3 reach the outer wall, tick 2 the inner one: d = 300 and r = 600 give 550 to 750,
  // 450 to 650 and 550 to 750.
  const double inner[3] = {r - d / 6, r - d / 2, r - d / 6}, outer[3] = {r + d / 2, r + d / 6, r + d / 2};
  for (int k = 0; k < 3; ++k) {
    // u keeps its turn from pass to pass, so the rays lie at 22.5°, 45° and 67.5° from the X axis.
    // Turning about the bend's own Z makes an upside-down bend turn the other way in plan.
    u.rotateBy(M_PI / 8, n);
    s.Segment(MvGe::Polar(own.origin, u, inner[k]), MvGe::Polar(own.origin, u, outer[k]), false);
  }
}

void RectangularBend(const PlanSymbol& s, VRectBendSilencer* bend) {
  MvSituation own = bend->situation;
  if (!LiesFlat(own)) return;
  // Must come before GetMatrix below, so that the matrix places the ticks at z = 0.
  own.origin.z = 0.0;
  std::vector<double> params;
  bend->GetParams(params);
  // Entries 1 to 3 are read next; a shorter list draws nothing.
  if (params.size() < 4) return;
  const double a = params[1], l1 = params[2], l2 = params[3];
  const AcGeMatrix3d t = own.GetMatrix();
  // Each tick is given out as it is made and placed by the bend's own matrix.
  const P ticks[3][2] = {{P(-l1 / 3, l2 + a, 0), P(-l1 / 3, l2 + a / 4, 0)},
                         {P(a / 4, l1 + a / 2, 0), P(a, l1 + a / 2, 0)},
                         {P(0, 2 * l2 / 3, 0), P(3 * a / 4, 2 * l2 / 3, 0)}};
  for (const auto& tick : ticks) s.Segment(t * tick[0], t * tick[1], false);
}

double RectSilencerWidth(VRectSilencer* silencer) {
  MvRectJoint* joint = silencer->joints.Exists(0) ? MvRectJoint::Cast(silencer->joints[0]) : nullptr;
  MvRectDim section = joint != nullptr ? joint->dimension : MvRectDim();
  // An offset silencer is measured by its height and its "a" value, so its section is replaced
  // before the reach is taken.
  if (VRectOffsetSilencer::Cast(silencer) != nullptr) section.Set(section.GetHeight(), silencer->GetData("a"));
  // The reach is doubled into a full width because Ticks measures q / 2 to either side of the
  // axis.
  return 2.0 * GetRectSectionPlanReach(section, silencer->GetGlobalJointSituation(0));
}

}  // namespace

// The first cast that matches decides. The answer is true even when a tilted bend drew nothing: it
// tells that the class was handled, not that there is output.
bool DrawSilencerSymbol(const PlanSymbol& symbol) {
  MvProduct* product = symbol.product;
  if (VCircBendSilencer* bend = VCircBendSilencer::Cast(product)) {
    CircularBend(symbol, bend);
  } else if (VRectBendSilencer* bend = VRectBendSilencer::Cast(product)) {
    RectangularBend(symbol, bend);
  } else if (VCircSilencer* silencer = VCircSilencer::Cast(product)) {
    Ticks(symbol, silencer->GetMajorDiameter(), silencer->GetLength(), 3);
  } else if (VRectCircSilencer* silencer = VRectCircSilencer::Cast(product)) {
    Ticks(symbol, silencer->GetRDimension().GetWidth(), silencer->GetLength(), 3);
  } else if (VRectSilencer* silencer = VRectSilencer::Cast(product)) {
    const std::string country = MvRegUnits::GetCountryName();
    const int n = country == "DE" || country == "RO" || country == "BG" ? 5 : 3;
    Ticks(symbol, RectSilencerWidth(silencer), silencer->GetLength(), n);
  } else {
    return false;
  }
  return true;
}
