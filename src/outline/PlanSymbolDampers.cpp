// Damper symbols: a blade across the duct along the diagonal of its outline with a dot
// on the axle; a cross for fire dampers, three opposed blades for louvre dampers, a
// funnel for constant-flow dampers and, for motor-driven ones, an actuator beside it.
#include <cmath>
#include <string_view>

#include "arx/AcDbPolyline.h"
#include "catalogue/MvCatalogueCodes.h"
#include "filing/MvDimension.h"
#include "filing/MvRectDim.h"
#include "joint/MvRectJoint.h"
#include "outline/PlanSymbol.h"
#include "products/circular/VCircBalancingDamper.h"
#include "products/circular/VCircCAVDamper.h"
#include "products/circular/VCircDamper.h"
#include "products/circular/VCircFireDamper.h"
#include "products/circular/VCircShutoffDamper.h"
#include "products/circular/VCircSlidingGate.h"
#include "products/rectangular/VRectDamper.h"
#include "products/rectangular/VRectFireDamper.h"
#include "products/rectangular/VRectLouvreDamper.h"
#include "settings/MvRegUnits.h"

namespace {

using Role = MvCatalogueCodeRole;
using P = AcGePoint2d;

constexpr int kFixedPressureState = 2;
constexpr int kFixedFlowState = 3;

// Selects the form of the cross in FireCross; no other symbol here depends on the country.
bool ThreeCountries() {
  const std::string country = MvRegUnits::GetCountryName();
  return country == "DE" || country == "RO" || country == "BG";
}

bool EndsWithActuatorCode(std::string_view code) {
  // Without this check size() - 2 would wrap round for a shorter code and substr would throw.
  if (code.size() < 2) return false;
  const std::string_view ending = code.substr(code.size() - 2);
  for (Role role : {Role::ActuatorSuffix1, Role::ActuatorSuffix2, Role::ActuatorSuffix3, Role::ActuatorSuffix4,
                    Role::ActuatorSuffix5, Role::ActuatorSuffix6, Role::ActuatorSuffix7}) {
    if (ending == CatalogueCode(role)) return true;
  }
  return false;
}

// The blade values of a damper: half extent along its diagonal.
struct Blade {
  double bx, by;
};
// For a damper with d = 300 and length 400 the angle is atan(0.75), and half = 150 gives bx = 120,
// by = 90. The blade is parallel to the outline's diagonal but only 300 long, so it stops short of
// the corners at (200, 150).
Blade BladeOf(double half, double angle) { return {half * std::cos(angle), half * std::sin(angle)}; }

// The fire-damper cross K(e, bx, by) of a damper of length len.
void FireCross(const PlanSymbol& s, double e, const Blade& b, double len) {
  const double g = s.dotRadius;
  // This form uses e and len, the other one only the blade. With len 400, e 200 and g 10 the
  // strokes run from (-200, -190) to (190, 200) and from (-190, -200) to (200, 190), one on each
  // side of the diagonal.
  if (ThreeCountries()) {
    s.Line(P(-len / 2, g - e), P(len / 2 - g, e));
    s.Line(P(g - len / 2, -e), P(len / 2, e - g));
  } else {
    s.Line(P(-b.bx, -b.by), P(b.bx, b.by));
    s.Line(P(-b.bx, b.by), P(b.bx, -b.by));
  }
  s.Dot(0, 0);
}

// The actuator at distance r from the axis on the +y side: stem, circle and letter M.
void Actuator(const PlanSymbol& s, double r) {
  // Stem and circle grow with the drawing scale, not with the damper; only the starting distance r
  // comes from the damper.
  const double u = s.scale * MvRegUnits::MeasureValue(1.0);
  const double v = s.scale * MvRegUnits::MeasureValue(5.0) / 2.0;
  const double w1 = v / 3.0, w2 = 2.0 * w1 / 3.0;
  s.Line(P(0, r), P(0, r + u));
  // v is the diameter, so a centre v/2 beyond the stem makes the circle touch the stem's end. With
  // r = 100, u = 10 and v = 25 the centre is at 122.5 and the circle spans 110 to 135.
  s.CircleOutline(v, 0, r + u + v / 2.0);
  const double yc = r + u + v / 2.0;
  auto* letter = new AcDbPolyline(5);
  // The outer corners lie about 0.4 v from the centre, inside the circle's radius of 0.5 v.
  const P points[] = {P(-w2, yc - w1), P(-w2 / 2, yc + w1), P(0, yc - w1 / 5), P(w2 / 2, yc + w1), P(w2, yc - w1)};
  for (unsigned i = 0; i < 5; ++i) letter->addVertexAt(i, points[i]);
  letter->transformBy(s.matrix);
  // Set after the transform, so that a scaling matrix does not change the width.
  letter->setConstantWidth(w1 / 10.0);
  s.Output(letter);
}

// The funnel and slanted blade of a constant-flow damper of half width h.
void Funnel(const PlanSymbol& s, double len, double h) {
  s.Line(P(-len / 2, h / 4), P(len / 2, h / 2));
  s.Line(P(-len / 2, -h / 4), P(len / 2, -h / 2));
}

// Centred on x = bx, not on the origin. With bx = 120 and by = 90 the blade runs from (132, 45) to
// (108, -45) and the stroke along the axis from x = 60 to 180.
void SlantedBlade(const PlanSymbol& s, const Blade& b) {
  s.Line(P(b.bx + b.bx / 10, b.by / 2), P(b.bx - b.bx / 10, -b.by / 2));
  s.Line(P(b.bx / 2, 0), P(3 * b.bx / 2, 0));
}

void DiagonalBladeWithDot(const PlanSymbol& s, const Blade& b) {
  s.Line(P(-b.bx, -b.by), P(b.bx, b.by));
  s.Dot(0, 0);
}

void CircularDamper(const PlanSymbol& s, VCircDamper* damper) {
  // A sliding gate keeps the damper's diameter unused: its own section gives d.
  const double d = VCircSlidingGate::Cast(damper) != nullptr ? damper->GetDimension()->EqDim() : damper->GetDiameter();
  const double len = damper->GetData("length");
  const double r = d / 2;
  // The length may be 0 as long as d is not: the quotient is then infinite, the angle a right one
  // and the blade upright.
  const Blade b = BladeOf(r, std::atan(d / len));
  const std::string& code = damper->model;
  if (VCircFireDamper::Cast(damper) != nullptr) {
    // Only the reach e comes from the enlarged square; the blade b keeps the damper's own
    // diameter.
    MvRectDim square(d + MvRegUnits::MeasureValue(100), d + MvRegUnits::MeasureValue(100));
    FireCross(s, GetRectSectionPlanReach(square, damper->GetGlobalJointSituation(0)), b, len);
  } else if (VCircShutoffDamper::Cast(damper) != nullptr) {
    s.Line(P(0, b.by), P(0, -b.by));
    s.Dot(0, 0);
    if (EndsWithActuatorCode(code)) Actuator(s, r);
  } else if (VCircCAVDamper::Cast(damper) != nullptr) {
    Funnel(s, len, r);
    if (code == CatalogueCode(Role::CircCavDamperActuatorModel)) {
      SlantedBlade(s, b);
      Actuator(s, r);
    } else {
      s.Line(P(b.bx, b.by / 2), P(b.bx, -b.by / 2));
      s.Line(P(b.bx / 2, b.by / 3), P(b.bx, b.by / 3));
      s.Line(P(b.bx / 2, -b.by / 3), P(b.bx, -b.by / 3));
    }
  } else if (VCircBalancingDamper::Cast(damper) != nullptr) {
    DiagonalBladeWithDot(s, b);
    // The model alone is enough for an actuator, and so is either of the two setup kinds with
    // another model.
    if (code == CatalogueCode(Role::CircBalancingDamperActuatorModel) || damper->setupKind == kFixedFlowState ||
        damper->setupKind == kFixedPressureState) {
      Actuator(s, r);
    }
  } else {
    DiagonalBladeWithDot(s, b);
  }
}

void RectangularDamper(const PlanSymbol& s, VRectDamper* damper) {
  MvRectJoint* joint = damper->joints.Exists(0) ? MvRectJoint::Cast(damper->joints[0]) : nullptr;
  // Without a rectangular joint at index 0 the symbol is drawn from a default section.
  MvRectDim section = joint != nullptr ? joint->dimension : MvRectDim();
  const MvSituation at = damper->GetGlobalJointSituation(0);
  const double len = damper->GetData("l");
  if (VRectFireDamper::Cast(damper) != nullptr) {
    const double grow = MvRegUnits::MeasureValue(100);
    section.Set(section.GetHeight() + grow, section.GetWidth() + grow);
    const double e = GetRectSectionPlanReach(section, at);
    // Unlike the circular case, the blade is also taken from the enlarged section.
    FireCross(s, e, BladeOf(e / 2, std::atan(e / len)), len);
    return;
  }
  const double e = GetRectSectionPlanReach(section, at);
  const double a = std::atan(e / len);
  if (VRectLouvreDamper::Cast(damper) != nullptr) {
    // Three blades of half length t, centred 2t apart. With e = 300 and len = 400, t is 100, the
    // centres are at y = -200, 0 and 200, and bx = 80, by = 60.
    const double t = e / 3;
    const Blade b = BladeOf(t, a);
    for (int i = -1; i <= 1; ++i) {
      const double y0 = 2.0 * i * t;
      // Mirrors the middle blade, so that it slopes against its two neighbours.
      const double k = i == 0 ? -1.0 : 1.0;
      s.Line(P(-k * b.bx, y0 - b.by), P(k * b.bx, y0 + b.by));
      s.Dot(0, y0);
    }
    return;
  }
  const double h = e / 2;
  const Blade b = BladeOf(h, a);
  if (damper->model == CatalogueCode(Role::RectCavDamperModel)) {
    Funnel(s, len, h);
    SlantedBlade(s, b);
  } else {
    DiagonalBladeWithDot(s, b);
  }
}

}  // namespace

// Only the two base classes are told apart here; the functions called choose the symbol, with the
// plain blade and dot for a damper that no special case fits.
bool DrawDamperSymbol(const PlanSymbol& symbol) {
  if (VCircDamper* damper = VCircDamper::Cast(symbol.product)) {
    CircularDamper(symbol, damper);
    return true;
  }
  if (VRectDamper* damper = VRectDamper::Cast(symbol.product)) {
    RectangularDamper(symbol, damper);
    return true;
  }
  return false;
}
