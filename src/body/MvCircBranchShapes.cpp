// The circular tees, crosses, saddles and the Y branch.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "product/MvAcisModeler.h"
#include "product/MvBodyTransform.h"

using AModeler::Body;
using AModeler::Line3d;
using AModeler::Point3d;
using AModeler::Transf3d;
using AModeler::Vector2d;
using AModeler::Vector3d;

namespace {

// The end of a branch of the length from the point on the run axis, turned by the
// angle from +X towards +Y (side +1) or towards −Y (side −1).
Point3d BranchEnd(const Point3d& start, double length, double angle, double side = 1) {
  return start + Vector3d(length * std::cos(angle), side * length * std::sin(angle), 0);
}

// How far the axis of an eccentric branch lies above the run's: its top just below the
// run's top. Flush, the two top lines of the facets would meet in one point on the run's
// top edge, where the branch's end ring touches the run's surface, and the hollowing of
// the shell then meets faces the rounded results fold through one another.
double EccentricLift(double diameter, double branch) {
  constexpr double kBelowFlush = 5e-8;
  return (diameter - branch) / 2 - kBelowFlush;
}

// The frame that swaps X and Y: it takes a shape built along X onto the +Y branch side.
AcGeMatrix3d SwapXY(const AcGePoint3d& origin) {
  return AcGeMatrix3d().setCoordSystem(origin, AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0),
                                       AcGeVector3d(0, 0, 1));
}

constexpr double kBootThreshold = 0.001;
// Vertices of a saddle up to this far on the +X side of the branch axis are in its shoe.
constexpr double kShoeSlack = 0.00001;

}  // namespace

void MvAcisModeler::MakeCircTee(double inlet, double branch, double length, double branchLength,
                                double bootAngle, double outlet, double branchPosition, double angle) {
  body = Body::cone(Line3d(Point3d(-length / 2, 0, 0), Point3d(length / 2, 0, 0)), inlet / 2, outlet / 2,
                    resolution);
  const Point3d start(branchPosition - length / 2, 0, 0);
  if (bootAngle <= kBootThreshold) {
    body += CutBeyondInlet(Cylinder(start, BranchEnd(start, branchLength, angle), branch / 2), -length / 2, inlet);
  } else {
    // The boot is built rising along its own Z from a rectangular foot in the plane
    // through the run's top, then stood up along +Y with the foot towards −X.
    const double drop = (inlet - branch) / 2;
    Body boot = Body::rectangleToCircleReducer(
        Point3d(-branch / 2, -branch / 2, drop), Vector2d{branchLength + branch - drop, branch},
        Line3d(Point3d(0, 0, branchLength), Vector3d::kZDir), branch / 2, resolution);
    boot.transform(Transf3d::coordinateSystem(start, Vector3d(-1, 0, 0), Vector3d(0, 0, 1), Vector3d(0, 1, 0)));
    body += CutBeyondInlet(std::move(boot), -length / 2, inlet);
  }
}

void MvAcisModeler::MakeCircTee45(double inlet, double branch, double length, double branchLength,
                                  double nominalInlet) {
  body = AxisCylinder(inlet, -length / 2, length / 2);
  const Point3d start(-nominalInlet / 2, 0, 0);
  body += CutBeyondInlet(Cylinder(start, BranchEnd(start, branchLength, std::numbers::pi / 4), branch / 2),
                         -length / 2, inlet);
}

void MvAcisModeler::MakeCircCross(double inlet, double outlet, double branch, double branch2, double length,
                                  double branchLength, double branchPosition, double angle,
                                  double branch2Length) {
  body = Body::cone(Line3d(Point3d(-length / 2, 0, 0), Point3d(length / 2, 0, 0)), inlet / 2, outlet / 2,
                    resolution);
  const Point3d start(branchPosition - length / 2, 0, 0);
  body += CutBeyondInlet(Cylinder(start, BranchEnd(start, branchLength, angle), branch / 2), -length / 2, inlet);
  body += CutBeyondInlet(Cylinder(start, BranchEnd(start, branch2Length, angle, -1), branch2 / 2), -length / 2,
                         inlet);
}

void MvAcisModeler::MakeCircCross45(double inlet, double branch, double branch2, double length,
                                    double branchLength, double nominalInlet) {
  // The void of a shell runs on through the four ends by the length offset instead of
  // sharing their faces: sharing them, its difference at 64 facets left a facet of no area.
  const double beyond = sizeOffset < 0 ? lengthOffset : 0;
  const double end = length / 2 + beyond, reach = branchLength + beyond;
  body = AxisCylinder(inlet, -end, end);
  const Point3d start(-nominalInlet / 2, 0, 0);
  constexpr double kLean = std::numbers::pi / 4;
  body += CutBeyondInlet(Cylinder(start, BranchEnd(start, reach, kLean), branch / 2), -end, inlet);
  body += CutBeyondInlet(Cylinder(start, BranchEnd(start, reach, kLean, -1), branch2 / 2), -end, inlet);
}

void MvAcisModeler::MakeCircEccTee(double diameter, double branch, double length, double branchLength) {
  MakeCutCylinder(diameter, length, AcGeMatrix3d::kIdentity, 0, 0);
  CombineCylinder(body, branch, branchLength, 0,
                  SwapXY(AcGePoint3d(0, branchLength / 2, EccentricLift(diameter, branch))));
}

void MvAcisModeler::MakeCircEccCross(double diameter, double branch, double length, double branchLength) {
  MakeCutCylinder(diameter, length, AcGeMatrix3d::kIdentity, 0, 0);
  CombineCylinder(body, branch, 2 * branchLength, 0, SwapXY(AcGePoint3d(0, 0, EccentricLift(diameter, branch))));
}

void MvAcisModeler::MakeCircSaddle(double duct, double branch, double branchLength, double bootAngle,
                                   double length, double branchPosition, double angle) {
  const double reach = std::max(branch, branchLength);
  const Point3d start(branchPosition - length / 2, 0, 0);
  // The duct piece is centred on the branch, so that it cuts a branch anywhere along
  // the run.
  body = Cylinder(start, BranchEnd(start, branchLength, angle), branch / 2);
  body -= AxisCylinder(duct, start.x - reach, start.x + reach);
  if (bootAngle <= 0) return;
  // The boot: the lower part of the branch's −X side drawn out to the shoe, the shoe
  // measured from the branch axis (measured from the run's middle, a branch off it had
  // both sides drawn onto one plane, its vertices pairwise on one point). The drawn-out
  // vertices alone leave twisted faces that no Boolean takes, so the boot is the convex
  // hull of the branch's end ring and its vertices on the duct, drawn out, less the
  // duct. No vertex of the hull lies on the duct's surface: the vertices there are sunk
  // into it along the branch, the drawn-out ones stand on the shoe's face a little
  // below and above it.
  const double shoe = start.x - (branch / 2 + branchLength - duct / 2);
  const double top = duct / 2 + (branchLength - duct / 2) / 2;
  const Vector3d along = BranchEnd(Point3d::kOrigin, 1, angle).asVector();
  std::vector<Point3d> points;
  points.reserve(body.vertexCount());
  const double sink = duct / 1000;
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next()) {
    const Point3d p = v->point();
    const double height = (p - start).dot(along);
    if (height > branchLength - kShoeSlack) {
      points.push_back(p);  // the end ring
      continue;
    }
    if (shoe < p.x && p.x < start.x + kShoeSlack && -duct / 2 < p.y && p.y < top) {
      points.emplace_back(shoe, p.y - sink, p.z);
      points.emplace_back(shoe, p.y + sink, p.z);
    } else {
      points.push_back(p - along * sink);
    }
  }
  Body boot = Body::convexHull(points.data(), static_cast<int>(points.size()));
  // Its sides are one smooth surface; the branch end stays a face of its own.
  const int side = Body::newSurface();
  for (AModeler::Face* f = boot.faceList(); f; f = f->next())
    if (std::fabs(f->normal().dot(along)) < 1 - 1e-9) f->setSurface(side);
  boot.updateEdgeFlags();
  body = boot - AxisCylinder(duct, shoe - reach, start.x + reach);
}

void MvAcisModeler::MakeCircSaddle45(double duct, double branch, double branchLength, double nominalDuct) {
  const Body ductBody = AxisCylinder(duct, -branchLength, branchLength);
  const Point3d start(-nominalDuct / 2, 0, 0);
  body = Cylinder(start, BranchEnd(start, branchLength, std::numbers::pi / 4), branch / 2);
  body -= ductBody;
}

void MvAcisModeler::MakeCircEccSaddle(double duct, double branch, double branchLength) {
  MakeCutCylinder(branch, branchLength, AcGeMatrix3d::kIdentity, 0, 0);
  body.translate(Vector3d(branchLength / 2, 0, (duct - branch) / 2));
  body.transform(MvToModeler(SwapXY(AcGePoint3d::kOrigin)));
  CombineCylinder(body, duct, 2 * duct, 1, AcGeMatrix3d::kIdentity);
}

void MvAcisModeler::MakeCircYBranch(double inlet, double leg1Diameter, double inletLength, double leg1,
                                    double leg2Diameter, double leg2, double angle) {
  const double radius = inlet / 2;
  // The void of a shell runs on through the three ends by the length offset instead of
  // sharing their faces: straight on at the legs' end sizes and the inlet's.
  const double beyond = sizeOffset < 0 ? lengthOffset : 0;
  // A leg starts on its axis across from the inlet's rim, where its cone is as wide as
  // the inlet seen along the leg, and is filled back to the inlet's end at the origin.
  // The leg and its fill share their ring there, so the two cones (and the void's run-on)
  // are built as one skin through the rings (which is their union).
  const double startRadius = radius * std::cos(angle);
  const auto leg = [&](double side, double legLength, double diameter) {
    const Vector3d along = BranchEnd(Point3d::kOrigin, 1, angle, side).asVector();
    const Body rings[] = {
        Body::circleFace(Point3d::kOrigin, along, radius, resolution),
        Body::circleFace(Point3d::kOrigin + along * (radius * std::sin(angle)), along, startRadius, resolution),
        Body::circleFace(Point3d::kOrigin + along * legLength, along, diameter / 2, resolution),
        Body::circleFace(Point3d::kOrigin + along * (legLength + beyond), along, diameter / 2, resolution)};
    const Body* const profiles[] = {&rings[0], &rings[1], &rings[2], &rings[3]};
    return Body::skin(profiles, beyond > 0 ? 4 : 3);
  };
  // Both legs are joined before the one cut, and the inlet after it: cutting each leg on
  // its own first leaves more slivers where their rings meet at z = ±radius (resolutions
  // that are multiples of 4). Within the inlet the legs' fill lies inside its cylinder
  // (their rings stay within its radius of the axis), so with an inlet the cut goes
  // halfway along it, where its section is inside the inlet and shares no face with it.
  // Cut at the inlet's end, the section lay in the plane of the inlet's end face, and the
  // shell's void at 9 and 12 facets was refused.
  const double inletEnd = inletLength + beyond;
  body = leg(1, leg1, leg1Diameter);
  body += leg(-1, leg2, leg2Diameter);
  if (inletEnd > 0) {
    body = CutBeyondInlet(std::move(body), -inletEnd / 2, inlet);
    body += AxisCylinder(inlet, -inletEnd, 0);
  } else {
    body = CutBeyondInlet(std::move(body), 0, inlet);
  }
}
