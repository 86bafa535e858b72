// Body builders that the suite's other modules call: the flexible duct from its control
// points, the helical seam, branched cylinders, the wavy-cut stub and the soft-joint
// stubs.
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "product/MvAcisModeler.h"
#include "body/MvBodyBuilders.h"
#include "product/MvBodyTransform.h"
#include "joint/MvCircJoint.h"
#include "joint/MvJointIterator.h"
#include "joint/MvRectJoint.h"
#include "product/MvProduct.h"
#include "products/circular/VCircFlex.h"
#include "products/circular/VCircStraight.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

using AModeler::Body;
using AModeler::Line3d;
using AModeler::Point3d;
using AModeler::Vector3d;

namespace {

constexpr double kPi = std::numbers::pi;
// The seam's lead angle.
constexpr double kSeamLead = kPi / 16;
// The seam needs at least this many segments per turn, and a duct of at least this many
// distance tolerances.
constexpr int kMinSeamSegments = 4;
constexpr double kMinSeamDuctTolerances = 100;
// The wave of a wavy cut needs at least this many points.
constexpr int kMinWavePoints = 3;

Point3d Turned(const Point3d& p, const Line3d& axis, double angle) {
  return AModeler::Transf3d::rotation(angle, axis) * p;
}

Vector3d Turned(const Vector3d& v, const Vector3d& axis, double angle) {
  return AModeler::Transf3d::rotation(angle, Line3d(Point3d::kOrigin, axis)) * v;
}

// The bead's profiles, one square per step along the duct.
std::vector<Body> SeamProfiles(double length, double diameter, int segments) {
  const double e = 2 * MvGe::DistTol();
  const double d = diameter + MvGe::DistTol();
  const double step = d * std::sin(kPi / segments) / std::cos(kSeamLead);
  // Each step carries the profile step·sin(lead) along the duct; a step of no length
  // (a diameter of minus one tolerance or less) would never reach its end.
  if (!(step > 0)) return {};
  Point3d p[4] = {{-length / 2, -d / 2, 0}, {-length / 2 + e, -d / 2, 0}, {-length / 2 + e, -d / 2 - e, 0},
                  {-length / 2, -d / 2 - e, 0}};
  Vector3d v = Turned(Vector3d::kZDir, Vector3d::kYDir, kSeamLead);
  v = Turned(v, Vector3d::kXDir, 2 * kPi - kPi / segments);
  const double turn = 2 * kPi - 2 * kPi / segments;
  std::vector<Body> profiles;
  // The first profile is tested at its first point, every later one at its second.
  for (double x = p[0].x; x <= length / 2; x = p[1].x) {
    profiles.push_back(Body::planarFace(p, nullptr, 4, Vector3d::kZDir));
    for (Point3d& q : p) q = q + v * step;
    p[2] = Turned(p[2], Line3d(p[0], Vector3d::kXDir), turn);
    p[3] = Turned(p[3], Line3d(p[1], Vector3d::kXDir), turn);
    v = Turned(v, Vector3d::kXDir, turn);
  }
  return profiles;
}

// One branch of a branched cylinder: its diameter and the side (+1 or −1) towards which
// it leans along Y.
struct Branch {
  double diameter;
  double side;
};

// The main cylinder along X with its branches from the point offset beyond its start end,
// less what of them reaches behind that end within one main diameter of the axis.
Body BranchedCylinder(int facets, double mainDiameter, double mainLength, double branchLength, double offset,
                      double angle, std::initializer_list<Branch> branches) {
  const double start = -mainLength / 2;
  Body body = Body::cylinder(Line3d(Point3d(start, 0, 0), Point3d(-start, 0, 0)), mainDiameter / 2, facets);
  const Point3d root(start + offset, 0, 0);
  for (const Branch& b : branches) {
    const Point3d tip = root + Vector3d(std::cos(angle), b.side * std::sin(angle), 0) * branchLength;
    body += Body::cylinder(Line3d(root, tip), b.diameter / 2, facets);
  }
  body -= Body::box(Point3d(start - mainDiameter, -mainDiameter / 2, -mainDiameter / 2),
                    Vector3d(mainDiameter, mainDiameter, mainDiameter));
  return body;
}

}  // namespace

void MvAcisModeler::MakeFlexBodyFromControlPoints(double diameter, const std::array<AcGePoint3d, 4>& controls,
                                                  std::uint32_t count) {
  SweepCircleAlongPoints(diameter, VCircFlex::GetCurvePoints(count, controls));
}

void AddHelicalSeam(Body& target, VCircStraight& duct, int segmentsPerTurn) {
  if (segmentsPerTurn < kMinSeamSegments) return;
  const double length = duct.GetLength();
  if (length < kMinSeamDuctTolerances * MvGe::DistTol()) return;
  try {
    const std::vector<Body> profiles = SeamProfiles(length, duct.GetDiameter(), segmentsPerTurn);
    if (profiles.size() < 2) return;
    std::vector<const Body*> order;
    order.reserve(profiles.size());
    for (const Body& profile : profiles) order.push_back(&profile);
    target += Body::skin(order.data(), static_cast<int>(order.size()));
  } catch (const AModeler::ErrorCode&) {
    // A seam the modeler refuses is left out; the duct is drawn without it.
  }
}

void MvAcisModeler::MakeBranchedCylinder(double mainDiameter, double branchDiameter, double mainLength,
                                         double branchLength, double offset, double angle) {
  body = BranchedCylinder(resolution, mainDiameter, mainLength, branchLength, offset, angle, {{branchDiameter, 1}});
}

void MvAcisModeler::MakeDoubleBranchedCylinder(double mainDiameter, double branchDiameter1, double branchDiameter2,
                                               double mainLength, double branchLength, double offset, double angle) {
  body = BranchedCylinder(resolution, mainDiameter, mainLength, branchLength, offset, angle,
                          {{branchDiameter1, 1}, {branchDiameter2, -1}});
}

void MakeWavyCutCylinder(Body& target, double diameter, double position, double count, double depth) {
  const int n = TruncateToInt32(count);
  if (n < kMinWavePoints) return;
  const double a = diameter, x0 = -position / 2, d = depth;
  std::vector<Point3d> polygon;
  polygon.reserve(static_cast<std::size_t>(n) + 3);
  for (int i = 0; i < n; ++i)
    polygon.emplace_back(x0 + d / 2 * std::sin(i * 2 * kPi / n), i * a / n - a / 2, -a);
  polygon.emplace_back(x0, a / 2, -a);
  polygon.emplace_back(x0 - d, a / 2, -a);
  polygon.emplace_back(x0 - d, -a / 2, -a);
  const Body stub = Body::cylinder(Line3d(Point3d(x0 - 2 * d / 3, 0, 0), Point3d(x0, 0, 0)), a / 2, n);
  const Body prism = Body::extrusion(polygon.data(), nullptr, static_cast<int>(polygon.size()), Vector3d::kZDir,
                                     Vector3d(0, 0, 2 * a));
  target += stub;
  target -= prism;
}

Body& MvAcisModeler::MakeSoftJointStubs(Body& out, MvProduct& product, double outerLength, double innerLength) {
  Body stubs;
  for (MvJointIterator it(&product.joints, false); !it.Done(); it++) {
    MvJoint* joint = it.Joint();
    if (joint == nullptr || joint->IsHard()) continue;
    MvSituation moved = joint->situation;
    moved.origin = MvGe::Polar(MvGe::Polar(moved.origin, moved.xAxis, -innerLength / 2), moved.xAxis, outerLength / 2);
    const double length = outerLength + innerLength;
    if (auto* circ = MvCircJoint::Cast(joint))
      MakeCutCylinder(circ->dimension.GetWidth(), length, moved.GetMatrix(), 0, 0);
    else if (auto* rect = MvRectJoint::Cast(joint))
      MakeCenteredBox(rect->dimension.GetHeight(), rect->dimension.GetWidth(), length, moved.GetMatrix());
    else
      continue;
    stubs += body;
  }
  stubs.transform(MvToModeler(product.situation.GetMatrix()));
  out = stubs;
  return out;
}
