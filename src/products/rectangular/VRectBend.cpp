/*
 * Computes the geometry, defaults, checks, record and article text of a rectangular bend. The
 * widths, the height, the legs, the radius and the angle describe the bend; the tangent length is
 * derived from them and stored beside them, so a change of width, radius or angle leaves it stale
 * until it is set again. UpdateJointStructure turns these values into the positions of the two
 * joints. The shape check and the crossing point read the placed joints, so the joints must be
 * placed again after the sizes change and before either is asked for.
 */
#include "products/rectangular/VRectBend.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "product/VRectFlanged.h"
#include "product/MvDimensionName.h"
#include "products/rectangular/MvRectJoints.h"
#include "products/rectangular/MvRectRules.h"
#include "settings/MvRegUnits.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VRectBend, "VRectBend", "VRectSideProduct")

namespace {

// The largest angle a bend may turn: a right angle and a hundredth of a radian.
constexpr double kBendMaxAngle = 1.5807963267948966;
// The shortest leg and the smallest radius a bend may have in "DE", "BE", "RO" and "BG"
// (mm).
constexpr double kBendDinMinLeg = 40.0;
constexpr double kBendDinMinRadius = 100.0;
// The records that hold r and f.
constexpr int kBendLegsVersion = 13;
// A missing leg in "PT" (mm).
constexpr double kBendPortugueseLeg = 50.0;

}  // namespace

VRectBend::VRectBend() { VRectBend::Initialize(); }

VRectBend::VRectBend(double a, double b, double d, double length, double e, double angle)
    : VRectBend(a, b, d, length, e, angle, RectMinLegLength() + RectBendRadius(), 0.0) {}

VRectBend::VRectBend(double a, double b, double d, double length, double e, double angle, double r, double f) {
  // Initialize zeroes the sizes and makes the joints, so it must come before the assignments; the
  // joints are placed last, from the final sizes.
  VRectBend::Initialize();
  section.Set(a, b);
  width1 = d;
  this->length = length;
  leg1Length = e;
  this->angle = angle;
  radius = r;
  leg0Length = f;
  VRectBend::UpdateJointStructure();
}

void VRectBend::Initialize() {
  ResetJoints<VRectFlanged, VRectFlanged>(joints);
  section.Set(0.0, 0.0);
  width1 = length = leg1Length = leg0Length = radius = 0.0;
  angle = std::numbers::pi / 2;
  setName = MvSeriesRect;
}

double VRectBend::CalcMinLength(double, double b, double, double angle) {
  // With b = 200, a table radius of 100 and a minimum leg of 50, a right angle gives (100 + 100) ·
  // 1 + 50 = 250.
  return (0.5 * b + RectBendRadius()) * std::tan(angle / 2) + RectMinLegLength();
}

double VRectBend::CalcLength(double, double b, double, double x, double angle) {
  const double t = std::tan(angle / 2);
  // Multiplied out this is x + b/2 · tan(angle/2): x = 150 and b = 200 give 250 at a right angle.
  return (x / t + b / 2) * t;
}

double VRectBend::CalcLength3(double, double, double, double x, double y, double) { return y - x; }

// The centre line turns on the radius b/2 + r, and this is the tangent of that arc: b = 200 and r
// = 100 give 200 at a right angle and about 115.5 at 60 degrees.
double VRectBend::TangentLength(double r) const { return (section.GetWidth() / 2 + r) * std::tan(angle / 2); }

std::array<MvRectField, 5> VRectBend::Fields() {
  // The order here is the order in the record, for writing and reading alike. A field added or
  // moved would shift the values read from stored records, which is why r and f sit in
  // LaterFields, behind a version check.
  return {MvRectField::Section("b", "a", section), MvRectField::Real("d", width1),
          MvRectField::Real("length", length), MvRectField::Real("e", leg1Length),
          MvRectField::Real("angle", angle)};
}

std::array<MvRectField, 2> VRectBend::LaterFields() {
  return {MvRectField::Real("r", radius), MvRectField::Real("f", leg0Length)};
}

void VRectBend::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  // The tangent length follows from the others and is no parameter.
  const std::array<MvRectField, 6> published = {MvRectField::Section("b", "a", section),
                                                MvRectField::Real("d", width1),
                                                MvRectField::Real("e", leg1Length),
                                                MvRectField::Real("f", leg0Length),
                                                MvRectField::Real("angle", angle),
                                                MvRectField::Real("r", radius)};
  ExchangeRectFields(map, published);
}

void VRectBend::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
  WriteRectFields(filer, LaterFields());
}

void VRectBend::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, Fields());
  if (version >= kBendLegsVersion) {
    ReadRectFields(filer, LaterFields());
  } else {
    // An old record holds in the length the distance from the crossing point to joint 0
    // and in e the extra length on the side of joint 1, at the table's radius.
    radius = RectBendRadius();
    // An old record with length 300, e = 20, b = 200 and a right angle, at a table radius of 100,
    // has t = 200 and becomes f = 100, e = 120 and length = 200.
    const double t = TangentLength(radius);
    leg0Length = length - t;
    leg1Length = length + leg1Length - t;
    // Overwritten last, because both legs above are computed from the old meaning of length.
    length = t;
  }
  UpdateJointStructure();
}

void VRectBend::DefaultRadiusAndWidth(bool din) {
  // With din a radius of 0 is kept; GeometryOK accepts it there beside the range from 100 to 400.
  if (radius < 0 || (radius == 0 && !din)) radius = RectBendRadius();
  if (width1 <= 0) width1 = section.GetWidth();
}

void VRectBend::FitLegsToFlanges(const std::string& country, double corner, double& joint0Leg, double& joint1Leg) {
  const std::pair<unsigned int, double*> ends[] = {{0u, &joint0Leg}, {1u, &joint1Leg}};
  for (const auto& [index, leg] : ends) {
    // A joint that is no VRectFlanged leaves its leg as it is.
    auto* flanged = VRectFlanged::Cast(std::as_const(joints)[index]);
    if (flanged == nullptr) continue;
    const double needed = VRectFlanged::GetInOutLength(flanged, country, this);
    // Legs are only lengthened, never shortened: with corner = 30 and needed = 50, a leg of 60 has
    // 30 straight and becomes 80, while a leg of 90 stays.
    if (needed > *leg - corner) *leg = corner + needed;
  }
}

void VRectBend::RaiseLegsToMinimum(bool din) {
  const double m = RectMinLegLength();
  for (double* leg : {&leg1Length, &leg0Length}) {
    if (m > *leg) *leg = din ? kDinRaisedLeg : m;
  }
}

void VRectBend::SetDefaultData() {
  VRectSideProduct::SetDefaultData();
  const std::string country = MvRegUnits::GetCountryName();
  const bool din = IsCountryDeBeRoBg(country);
  DefaultRadiusAndWidth(din);
  // This comes before the legs are raised to the minimum, which would otherwise fill a missing leg
  // with the table's value instead of 50.
  if (country == "PT") {
    if (leg1Length <= 0) leg1Length = kBendPortugueseLeg;
    if (leg0Length <= 0) leg0Length = kBendPortugueseLeg;
  }
  RaiseLegsToMinimum(din);
  // The corner is 0 because the whole leg of this bend is straight.
  if (!din) FitLegsToFlanges(country, 0.0, leg0Length, leg1Length);
  // Must follow the defaults for the radius, which it depends on.
  length = TangentLength(radius);
}

void VRectBend::UpdateJointStructure() {
  const AcGeVector3d z(0, 0, 1);
  // u is the direction joint 0 faces and n points from its centre to the inner wall; at a right
  // angle they are (-1, 0, 0) and (0, -1, 0).
  const AcGeVector3d u = AcGeVector3d(0, 1, 0).rotateBy(angle, z).normal();
  const AcGeVector3d n = AcGeVector3d(u).rotateBy(std::numbers::pi / 2, z).normal();
  // Starts at the crossing point (b/2, length + e) and goes length + f along u. With b = 200,
  // length = 200, e = f = 50 and a right angle, joint 0 lands at (-150, 250, 0). Taking b/2 rather
  // than d/2 keeps the inner corner on x = 0 when the widths differ.
  const AcGePoint3d origin0 =
      AcGePoint3d(section.GetWidth() / 2, length, 0) + u * (length + leg0Length) + AcGeVector3d(0, leg1Length, 0);
  PlaceRectJoint(joints, 0, section, MvSituation(origin0, u, n));
  PlaceRectJoint(joints, 1, MvRectDim(section.GetHeight(), width1),
                 MvSituation(AcGePoint3d(width1 / 2, 0, 0), AcGeVector3d(0, -1, 0), AcGeVector3d(-1, 0, 0)));
}

AcGePoint3d VRectBend::LocalCrossPoint() const {
  AcGePoint3d p(width1 / 2, length + leg1Length, 0);
  const MvJoint* joint0 = std::as_const(joints)[0u];
  const MvJoint* joint1 = std::as_const(joints)[1u];
  if (joint0 == nullptr || joint1 == nullptr) return p;
  // The joints face outwards, so their rays are reversed to run into the bend. At a right angle
  // they meet at the fallback point set above; at other angles with b and d unequal they meet
  // elsewhere.
  const MvSituation ray0 = joint0->situation.Opposite();
  const MvSituation ray1 = joint1->situation.Opposite();
  MvGe::Intersection(ray0.origin, ray0.xAxis, ray1.origin, ray1.xAxis, p);
  return p;
}

AcGePoint3d VRectBend::GetCrossPoint() { return LocalCrossPoint().transformBy(GetMatrix()); }

void VRectBend::GetParams(std::vector<double>& params) {
  params = {section.GetHeight(), section.GetWidth(), width1, length, leg1Length, angle, radius, leg0Length};
}

bool VRectBend::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "a", "b");
  AddJointSize(map, 1, "a", "d");
  return true;
}

double VRectBend::MaxSideLength() { return std::max({section.GetHeight(), section.GetWidth(), width1}); }

void VRectBend::OuterEdgePoints(AcGePoint3d& joint0, AcGePoint3d& joint1) const {
  joint0 = AcGePoint3d(0, 0, 0);
  joint1 = AcGePoint3d(0, 0, 0);
  if (const MvJoint* joint = std::as_const(joints)[0u]) {
    // The joint's y axis points to the inner wall, so going against it by half the width reaches
    // the outer one: a joint 0 at (-150, 250, 0) of width 200 gives (-150, 350, 0).
    joint0 = joint->situation.origin - joint->situation.yAxis.normal() * (section.GetWidth() / 2);
  }
  if (const MvJoint* joint = std::as_const(joints)[1u]) {
    joint1 = joint->situation.origin - joint->situation.yAxis.normal() * (width1 / 2);
  }
}

bool VRectBend::ShapeOK() const {
  AcGePoint3d outer0, outer1;
  OuterEdgePoints(outer0, outer1);
  // With both joints missing both points are the origin, and the shape is refused here.
  if (!(outer0.x < outer1.x)) return false;
  if (angle <= 0 || angle > kBendMaxAngle) return false;
  return section.GetWidth() > 0 && section.GetHeight() > 0;
}

bool VRectBend::GeometryOK() {
  // Has to come first: it rules out an angle of 0, by which the centre radius below would be
  // divided.
  if (!ShapeOK()) return false;
  const double b = section.GetWidth();
  // The centre line of the arc may not turn on a radius below half the width.
  const double centreRadius = length / std::tan(angle / 2);
  if (centreRadius < b / 2 && !IsEqualTol(centreRadius, b / 2, 1e-10)) return false;
  const double m = RectMinLegLength();
  if (leg1Length < m || leg0Length < m) return false;
  if (width1 <= 0) return false;
  if (!IsCountryDeBeRoBg(MvRegUnits::GetCountryName())) return true;
  const double e = GetData("e");
  const double f = GetData("f");
  const double r = GetData("r");
  if (e < kBendDinMinLeg || e > kDinMaxLeg || f < kBendDinMinLeg || f > kDinMaxLeg) return false;
  return r == 0 || (r >= kBendDinMinRadius && r <= kDinMaxRadius);
}

double VRectBend::NamedLegStraight(double leg, double) const { return leg; }

std::string VRectBend::GetDimensionName() {
  std::string pattern = RectPatternName(*this, {});
  if (!pattern.empty()) return pattern;
  const std::string country = MvRegUnits::GetCountryName();
  MvRectName name(model);
  // Here the text carries neither d, the radius nor the legs, so bends that differ only in those
  // get the same text.
  if (country != "DK" && country != "SE") {
    name.Number(section.GetWidth()).Number(section.GetHeight()).Angle(angle);
    return name.Text();
  }
  const double r = RoundedToFourDecimals(GetData("r"));
  name.Rounded(GetData("b")).Rounded(GetData("a")).Rounded(GetData("d")).Angle(GetData("angle")).Number(r);
  if (country == "DK") {
    name.Flanges(*this, {0, 1});
  } else {
    name.Flanges(*this, {0});
  }
  // The legs stand behind the flange texts, f of joint 0 before e of joint 1.
  name.Number(NamedLegStraight(RoundedToFourDecimals(GetData("f")), r));
  name.Number(NamedLegStraight(RoundedToFourDecimals(GetData("e")), r));
  return name.Text();
}

double VRectBend::SurfaceWidth() const { return std::max(section.GetWidth(), width1); }

double VRectBend::OutsideArea(double x, double legs) const {
  const double b = section.GetWidth() + 2 * x;
  const double d = width1 + 2 * x;
  const double w = b >= d ? b : d;
  const double a = section.GetHeight() + 2 * x;
  // With b = d = 200, a = 300, x = 0 and legs = 300, a right angle gives 2.1 · 500 · 500 =
  // 525,000.
  const double k = 180 * angle / std::numbers::pi > 45 ? 2.1 : 1.25;
  return k * (a + w) * (w + legs);
}

double VRectBend::Area(double x) {
  const double w = SurfaceWidth();
  if (IsCountryDeBeRoBg(MvRegUnits::GetCountryName())) {
    // The perimeter times the outer arc plus the legs; x plays no part. With b = d = 200, a = 300,
    // r = 100, legs of 50 and a right angle this is 1000 · (471.24 + 100), about 571,240.
    return 2 * (w + section.GetHeight()) * (angle * (radius + w) + leg1Length + leg0Length);
  }
  // The stretch from the start of the arc to the inner corner, added once for each leg, so the
  // legs count up to that corner.
  const double corner = std::tan(angle / 2) * radius;
  return OutsideArea(x, leg1Length + leg0Length + 2 * corner);
}
