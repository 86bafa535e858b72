// The context's settings and the basic solids every product family builds from.
#include "product/MvAcisModeler.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "product/MvBodyTransform.h"
#include "util/MvSituation.h"

using AModeler::Body;
using AModeler::Line3d;
using AModeler::Point3d;
using AModeler::PolygonVertexData;
using AModeler::Vector3d;

namespace {

// The pull-in of centred cylinder ends, so that bodies meeting end to end share no face.
constexpr double kEndPullIn = 0.0001;

// One vertex of an extruded profile and what the edge that starts at it is.
struct ProfileVertex {
  Point3d point;
  bool arc = false;
  Point3d centre;
};

ProfileVertex Straight(const Point3d& point) { return {point, false, Point3d::kOrigin}; }
// The edge from this vertex to the next is an arc about the centre.
ProfileVertex Arc(const Point3d& point, const Point3d& centre) { return {point, true, centre}; }

// The points and arc data of a profile; arcs get `facets` per turn. A straight edge of no
// length (the flat part of a flat oval that is a circle) is left out, since the modeler
// would take it for a degenerate edge.
void ProfilePoints(const std::vector<ProfileVertex>& profile, int facets, std::vector<Point3d>& points,
                   std::vector<PolygonVertexData>& data) {
  for (std::size_t i = 0; i < profile.size(); ++i) {
    const ProfileVertex& v = profile[i];
    if (!v.arc && v.point == profile[(i + 1) % profile.size()].point) continue;
    points.push_back(v.point);
    data.push_back(v.arc ? PolygonVertexData(v.centre, facets) : PolygonVertexData());
  }
}

// The prism of the profile along the extrusion vector.
Body ExtrudeProfile(const std::vector<ProfileVertex>& profile, int facets, const Vector3d& normal,
                    const Vector3d& extrusion) {
  std::vector<Point3d> points;
  std::vector<PolygonVertexData> data;
  ProfilePoints(profile, facets, points, data);
  return Body::extrusion(points.data(), data.data(), static_cast<int>(points.size()), normal,
                         extrusion);
}

// The flat oval of the sizes in the plane x, centred on the X axis.
std::vector<ProfileVertex> FlatOvalProfile(double sizeZ, double sizeY, double x) {
  if (sizeZ < sizeY) {
    // Half circles of diameter sizeZ at ±Y.
    const double c = (sizeY - sizeZ) / 2, r = sizeZ / 2;
    return {Arc(Point3d(x, -c, r), Point3d(x, -c, 0)), Straight(Point3d(x, -c, -r)),
            Arc(Point3d(x, c, -r), Point3d(x, c, 0)), Straight(Point3d(x, c, r))};
  }
  // Half circles of diameter sizeY at ±Z.
  const double c = (sizeZ - sizeY) / 2, r = sizeY / 2;
  return {Straight(Point3d(x, -r, c)), Arc(Point3d(x, -r, -c), Point3d(x, 0, -c)),
          Straight(Point3d(x, r, -c)), Arc(Point3d(x, r, c), Point3d(x, 0, c))};
}

}  // namespace

bool IsDegenerateSize(double length) { return length < 1e-8 || length > 1e12; }

bool MvAcisModeler::SetResolution(int facets) {
  if (facets < kMinResolution || facets > kMaxResolution) return false;
  resolution = facets;
  return true;
}

void MvAcisModeler::TransformToSituation(const MvSituation& situation) {
  // The situation's own matrix, with unit axes: an axis stored with another length must
  // not scale the body.
  body.transform(MvToModeler(situation.GetMatrix()));
}

void MvAcisModeler::AddBox(const AcGePoint3d& corner, const AcGeVector3d& size) {
  body += Body::box(MvToModeler(corner), MvToModeler(size));
}

Body MvAcisModeler::CenteredBox(double sizeZ, double sizeY, double sizeX) {
  return Body::box(Point3d(-sizeX / 2, -sizeY / 2, -sizeZ / 2), Vector3d(sizeX, sizeY, sizeZ));
}

void MvAcisModeler::MakeCenteredBox(double sizeZ, double sizeY, double sizeX,
                                    const AcGeMatrix3d& matrix) {
  body = CenteredBox(sizeZ, sizeY, sizeX);
  body.transform(MvToModeler(matrix));
}

Body MvAcisModeler::AxisCylinder(double diameter, double from, double to) const {
  return Body::cylinder(Line3d(Point3d(from, 0, 0), Point3d(to, 0, 0)), diameter / 2, resolution);
}

Body MvAcisModeler::Cylinder(const Point3d& from, const Point3d& to, double radius) const {
  return Body::cylinder(Line3d(from, to), radius, resolution);
}

Body MvAcisModeler::CutBeyondInlet(Body branch, double inletEnd, double diameter) {
  branch -= Body::box(Point3d(inletEnd - diameter, -diameter / 2, -diameter / 2),
                      Vector3d(diameter, diameter, diameter));
  return branch;
}

void MvAcisModeler::MakeCenteredCylinder(double diameter, double length) {
  body = AxisCylinder(diameter, -length / 2 + kEndPullIn, length / 2 - kEndPullIn);
}

void MvAcisModeler::MakeCenteredCone(double diameter1, double diameter2, double length) {
  body = Body::cone(Line3d(Point3d(-length / 2, 0, 0), Point3d(length / 2, 0, 0)), diameter1 / 2,
                    diameter2 / 2, resolution);
}

void MvAcisModeler::MakeCutCylinder(double diameter, double length, const AcGeMatrix3d& matrix,
                                    double shear, double tilt) {
  const double base = -length / 2;
  // Everything on the far side of the base plane, wide enough for any tilt.
  const Body cutter =
      Body::box(Point3d(base, -diameter, -diameter), Vector3d(-2 * diameter, 2 * diameter, 2 * diameter));
  // The stub reaches D·cos(tilt) beyond the base plane, so that tilted it still fills it.
  body = AxisCylinder(diameter, base - diameter * std::cos(tilt), length / 2);
  if (tilt > 0) body.rotate(Line3d(Point3d(base, 0, 0), Vector3d::kZDir), std::numbers::pi / 2 - tilt);
  body -= cutter;
  if (shear > 0) {
    // Drawing the +Y half of the base out leans the +Y side wall by the shear (the shoe
    // of a boot tap): the stub gets the hull of its +Y half (from y = 0 on) and that
    // half's base drawn out. (Moving the base's vertices would twist the side facets, and
    // a shell's void, split along other diagonals than its body, would come through the
    // thin wall.)
    const double shift = length * std::tan(shear);
    std::vector<Point3d> shoe;
    for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next()) {
      const Point3d p = v->point();
      if (!(p.y > -1e-7)) continue;
      shoe.push_back(p);
      if (p.y > 1e-7 && std::fabs(p.x - base) < 1e-6) shoe.push_back(Point3d(p.x, p.y + shift, p.z));
    }
    if (shoe.size() >= 4) body += ConvexHull(shoe);
  }
  body.transform(MvToModeler(matrix));
}

Body MvAcisModeler::CenteredFlatOval(double sizeZ, double sizeY, double length) const {
  return ExtrudeProfile(FlatOvalProfile(sizeZ, sizeY, -length / 2), resolution, Vector3d::kXDir,
                        Vector3d(length, 0, 0));
}

Body MvAcisModeler::SteppedFlatOval(std::initializer_list<FlatOvalStep> steps, double start, bool splitEnds) const {
  std::vector<Point3d> points;
  std::vector<PolygonVertexData> data;
  std::vector<double> lengths;
  for (const FlatOvalStep& step : steps) {
    ProfilePoints(FlatOvalProfile(step.sizeZ, step.sizeY, start), resolution, points, data);
    lengths.push_back(step.length);
  }
  const int count = static_cast<int>(lengths.size());
  return Body::steppedExtrusion(points.data(), data.data(), static_cast<int>(points.size()) / count, count,
                                Vector3d::kXDir, lengths.data(), splitEnds);
}

Body MvAcisModeler::FlatOvalFace(double sizeZ, double sizeY) const {
  std::vector<Point3d> points;
  std::vector<PolygonVertexData> data;
  ProfilePoints(FlatOvalProfile(sizeZ, sizeY, 0), resolution, points, data);
  return Body::planarFace(points.data(), data.data(), static_cast<int>(points.size()), Vector3d::kXDir);
}

void MvAcisModeler::MakeCenteredFlatOval(double sizeZ, double sizeY, double length,
                                         const AcGeMatrix3d& matrix) {
  body = CenteredFlatOval(sizeZ, sizeY, length);
  body.transform(MvToModeler(matrix));
}

void MvAcisModeler::CombineCylinder(Body& target, double diameter, double length, int operation,
                                    const AcGeMatrix3d& matrix) {
  if (operation != 0 && operation != 1) return;
  Body cylinder = AxisCylinder(diameter, -length / 2, length / 2);
  cylinder.transform(MvToModeler(matrix));
  if (operation == 0)
    target += cylinder;
  else
    target -= cylinder;
}

void MvAcisModeler::MakeEccentricCone(double diameter1, double diameter2, double length) {
  MakeCenteredCylinder(diameter1, length);
  // The cylinder lists the ring at its far end (+X) first, then the near one, each in
  // ring order from +Y towards +Z: rewriting them in place gives the flat-topped cone.
  const int n = resolution;
  const double rise = (diameter1 - diameter2) / 2;
  AModeler::Vertex* v = body.vertexList();
  for (int ring = 0; ring < 2; ++ring) {
    const double x = ring == 0 ? length / 2 : -length / 2;
    const double r = (ring == 0 ? diameter2 : diameter1) / 2;
    const double z0 = ring == 0 ? rise : 0.0;
    for (int i = 0; i < n && v; ++i, v = v->next()) {
      const double phi = 2 * std::numbers::pi * i / n;
      v->setPoint(Point3d(x, r * std::cos(phi), r * std::sin(phi) + z0));
    }
  }
}

void MvAcisModeler::MakeCircularSector(double height, double radius, double angle, Body& target) {
  const Point3d centre = Point3d::kOrigin;
  std::vector<ProfileVertex> profile;
  if (angle < std::numbers::pi)
    profile = {Straight(centre), Arc(Point3d(0, radius, 0), centre), Straight(Point3d(-radius, 0, 0))};
  else
    profile = {Arc(Point3d(0, radius, 0), centre), Arc(Point3d(-radius, 0, 0), centre),
               Straight(Point3d(0, -radius, 0))};
  target = ExtrudeProfile(profile, resolution, Vector3d::kZDir, Vector3d(0, 0, height));
}
