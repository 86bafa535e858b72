#include "products/rectangular/VRectSharpBend.h"

#include <cmath>
#include <numbers>

#include "products/rectangular/MvRectRules.h"
#include "settings/MvRegUnits.h"
#include "util/MvGe.h"

MV_DEFINE_CLASS(VRectSharpBend, "VRectSharpBend", "VRectBend")

namespace {

// The radius outside "DE", "BE", "RO" and "BG" when the table gives none (mm).
constexpr double kSharpFallbackRadius = 100.0;
// A missing leg in "PT" (mm).
constexpr double kSharpPortugueseLeg = 100.0;
// The shortest straight part a sharp bend may have in "DE", "BE", "RO" and "BG" (mm).
constexpr double kSharpDinMinStraight = 39.99;
// Below this |cos angle| the outer walls are taken as square to each other.
constexpr double kSharpSquare = 0.0001;

}  // namespace

VRectSharpBend::VRectSharpBend(double a, double b, double d, double length, double e, double angle)
    : VRectBend(a, b, d, length, e, angle) {
  SetDIN();
}

VRectSharpBend::VRectSharpBend(double a, double b, double d, double length, double e, double angle, double r,
                               double f)
    : VRectBend(a, b, d, length, e, angle, r, f) {
  SetDIN();
}

double VRectSharpBend::TangentLength(double) const { return section.GetWidth() / 2 * std::tan(angle / 2); }

double VRectSharpBend::NamedLegStraight(double leg, double r) const { return leg - std::tan(angle / 2) * r; }

void VRectSharpBend::SetDIN() {
  const double t = std::tan(angle / 2);
  dinLeg1Length = length + leg1Length - t * section.GetWidth() / 2;
  dinLeg0Length = length + leg0Length - t * width1 / 2;
}

void VRectSharpBend::SetDefaultData() {
  // Of the bend's defaults only the side product's step concerns a sharp bend.
  VRectSideProduct::SetDefaultData();
  const std::string country = MvRegUnits::GetCountryName();
  const bool din = IsCountryDeBeRoBg(country);
  DefaultRadiusAndWidth(din);
  if (!din) {
    if (radius <= 0) radius = kSharpFallbackRadius;
    const double corner = std::tan(angle / 2) * radius;
    const double missing = country == "PT" ? kSharpPortugueseLeg : corner + RectMinLegLength();
    if (leg1Length <= 0) leg1Length = missing;
    if (leg0Length <= 0) leg0Length = missing;
    // Kept as the catalogue has it: joint 0's flange sizes e, joint 1's f (the bend
    // pairs them the other way round).
    FitLegsToFlanges(country, corner, leg1Length, leg0Length);
  }
  RaiseLegsToMinimum(din);
  length = TangentLength(radius);
}

void VRectSharpBend::GetParams(std::vector<double>& params) {
  params = {section.GetHeight(), section.GetWidth(), width1, length + leg0Length, leg1Length - leg0Length,
            angle, radius, leg0Length, dinLeg1Length, dinLeg0Length};
}

bool VRectSharpBend::GeometryOK() {
  if (!ShapeOK()) return false;
  AcGePoint3d outer0, outer1;
  OuterEdgePoints(outer0, outer1);
  // Off a right angle the outer wall of joint 0's leg, drawn back to y = 0, must pass
  // beyond joint 1's outer edge.
  if (std::abs(std::cos(angle)) > kSharpSquare) {
    const AcGeVector3d back(std::sin(angle), -std::cos(angle), 0);
    const AcGePoint3d q = MvGe::Polar(outer0, back, 1, 0.0);
    if (!(outer1.x < q.x)) return false;
  }
  if (width1 < 0 || leg1Length < 0 || leg0Length < 0) return false;
  if (!IsCountryDeBeRoBg(MvRegUnits::GetCountryName())) return true;
  const double e = GetData("e");
  const double f = GetData("f");
  const double r = GetData("r");
  const double corner = r != 0 ? r / std::tan((std::numbers::pi - angle) / 2) : 0.0;
  if (e - corner < kSharpDinMinStraight || e > kDinMaxLeg) return false;
  if (f - corner < kSharpDinMinStraight || f > kDinMaxLeg) return false;
  return r <= kDinMaxRadius;
}

double VRectSharpBend::Area(double x) {
  const double legs = leg1Length + leg0Length;
  if (IsCountryDeBeRoBg(MvRegUnits::GetCountryName())) {
    return 2 * (SurfaceWidth() + section.GetHeight()) * (section.GetWidth() + width1 + legs);
  }
  return OutsideArea(x, legs);
}

void VRectSharpBend::GetLocalSides(std::vector<MvRectSide>& sides) {
  const double a = section.GetHeight();
  const double b = section.GetWidth();
  const double d = width1;
  const double e = leg1Length;
  const double f = leg0Length;
  const double t = std::tan(angle / 2);
  const AcGeVector3d u(-std::sin(angle), std::cos(angle), 0);
  const AcGeVector3d along(0, 1, 0), up(0, 0, 1);
  const AcGeVector3d half = up * (a / 2);

  const AcGePoint3d i0(0, 0, 0), o0(d, 0, 0);
  const AcGePoint3d ic(0, e, 0), oc(d, e + b * t, 0);
  const AcGePoint3d i1 = ic + u * f, o1 = oc + u * (f + d * t);
  const AcGePoint3d top0 = MvGe::MiddlePoint(i1, oc), top1 = MvGe::MiddlePoint(i0, oc);
  const double outer0 = o1.distanceTo(oc), outer1 = o0.distanceTo(oc);
  const AcGeVector3d across0 = (o1 - i1).normal();

  const auto side = [](const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y, double length,
                       double width) { return MvRectSide{MvSituation(origin, x, y), length, width}; };
  sides = {side(MvGe::MiddlePoint(o1, oc), -u, -up, outer0, a),
           side(MvGe::MiddlePoint(o0, oc), along, up, outer1, a),
           side(MvGe::MiddlePoint(i1, ic), -u, up, i1.distanceTo(ic), a),
           side(MvGe::MiddlePoint(i0, ic), along, -up, i0.distanceTo(ic), a),
           side(top0 + half, -u, across0, outer0, b),
           side(top1 + half, along, AcGeVector3d(-1, 0, 0), outer1, d),
           side(top0 - half, -u, -across0, outer0, b),
           side(top1 - half, along, AcGeVector3d(1, 0, 0), outer1, d)};
}
