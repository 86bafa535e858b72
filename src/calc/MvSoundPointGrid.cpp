/*
 * Turns measured points into a level at any flow and pressure. Build removes duplicates and picks
 * a mode from what is left: one point, a line or triangles; GetLevel then dispatches on that mode.
 * Line queries rely on linePoints being sorted, and triangle queries look levels up in
 * uniquePoints through the corner indices, so that list must not change after triangulation. The
 * segment or triangle is chosen from flow and pressure alone; the band only selects which levels
 * are interpolated.
 */
#include "calc/MvSoundPointGrid.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include "acge/AcGeContext.h"
#include "acge/AcGeVector2d.h"
#include "acge/AcGeVector3d.h"
#include "geompack/dtris2.h"

namespace {

AcGePoint2d PlanePoint(const MvSoundPoint& point) { return {point.flow, point.pressure}; }

// The point of the segment a-b closest to p.
AcGePoint2d ClosestOnSegment(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& p) {
  const AcGeVector2d ab = b - a;
  // t is the projection times the segment's length, so it is compared with the squared length and
  // divided only when it lies strictly between 0 and that. A segment of no length returns a
  // without dividing. For a = (0, 0), b = (10, 0) and p = (4, 3), t is 40 of 100 and the closest
  // point is (4, 0).
  const double t = ab.dotProduct(p - a);
  if (t <= 0.0) return a;
  const double squared = ab.lengthSqrd();
  if (t >= squared) return b;
  return a + ab * (t / squared);
}

double SegmentDistance(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& p) {
  return ClosestOnSegment(a, b, p).distanceTo(p);
}

// The side of p against the directed edge a to b: +1, -1 or 0, exactly.
int Orientation(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& p) {
  // This is twice the signed area of the triangle a, b, p, positive when p lies to the left of the
  // edge. No tolerance is applied.
  const double s = a.x * (b.y - p.y) + b.x * (p.y - a.y) + p.x * (a.y - b.y);
  return (s > 0.0) - (s < 0.0);
}

bool Contains(const MvSoundTriangle& triangle, const AcGePoint2d& p) {
  const auto& c = triangle.corners;
  const int s1 = Orientation(c[0], c[1], p);
  const int s2 = Orientation(c[1], c[2], p);
  const int s3 = Orientation(c[2], c[0], p);
  // Equal signs accept either winding. A point on an edge of a proper triangle gives a 0 beside a
  // nonzero sign and is not contained; ChooseTriangle then finds it by its edge distance.
  return s1 == s2 && s2 == s3;
}

double EdgeDistance(const MvSoundTriangle& triangle, const AcGePoint2d& p) {
  const auto& c = triangle.corners;
  const double d1 = SegmentDistance(c[0], c[1], p);
  const double d2 = SegmentDistance(c[1], c[2], p);
  const double d3 = SegmentDistance(c[2], c[0], p);
  return std::min(d1, std::min(d2, d3));
}

// The distance of p from the line through a with direction d.
double LineDistance(const AcGePoint2d& a, AcGeVector2d d, const AcGePoint2d& p) {
  d.normalize(AcGeContext::gTol);
  const AcGePoint2d foot = a + d * (p - a).dotProduct(d);
  return foot.distanceTo(p);
}

}  // namespace

void MvSoundPointGrid::Build(const MvSoundPoints& points) {
  uniquePoints.clear();
  std::set<std::pair<double, double>> taken;
  for (const MvSoundPoint& point : points)
    if (taken.emplace(point.flow, point.pressure).second) uniquePoints.push_back(point);

  // This mode stays in force when the triangulation fails.
  mode = eNothing;
  if (uniquePoints.empty()) return;
  if (uniquePoints.size() == 1) {
    singlePoint = uniquePoints.front();
    mode = eSinglePoint;
    return;
  }
  // OnOneLine reads the second point, so the single point has to be handled before it. Two points
  // always count as a line, which leaves Triangulate at least three.
  if (OnOneLine()) {
    SortLinePoints();
    mode = eLine;
    return;
  }
  if (Triangulate()) mode = eTriangles;
}

bool MvSoundPointGrid::OnOneLine() const {
  const AcGePoint2d p0 = PlanePoint(uniquePoints[0]);
  const AcGeVector2d d = PlanePoint(uniquePoints[1]) - p0;
  for (std::size_t i = 2; i < uniquePoints.size(); ++i)
    if (LineDistance(p0, d, PlanePoint(uniquePoints[i])) > kLineTolerance) return false;
  return true;
}

void MvSoundPointGrid::SortLinePoints() {
  linePoints.clear();
  for (const MvSoundPoint& point : uniquePoints) {
    auto at = linePoints.begin();
    // Stops at the first entry with a larger flow, or with the same flow and a larger pressure, so
    // a line of constant flow is ordered by pressure. LineLevel takes neighbours in this order as
    // its segments.
    while (at != linePoints.end() &&
           !(at->flow > point.flow || (at->flow == point.flow && at->pressure > point.pressure)))
      ++at;
    linePoints.insert(at, point);
  }
}

bool MvSoundPointGrid::Triangulate() {
  triangles.clear();
  const int n = static_cast<int>(uniquePoints.size());
  std::vector<double> xy;
  xy.reserve(2 * uniquePoints.size());
  for (const MvSoundPoint& point : uniquePoints) {
    xy.push_back(point.flow);
    xy.push_back(point.pressure);
  }
  // Room for 3n triangles, as the routine's classic callers give it.
  std::vector<int> vertices(9 * uniquePoints.size());
  std::vector<int> neighbours(vertices.size());
  int count = 0;
  if (geompack::dtris2(n, 1, xy, count, vertices, neighbours) != geompack::kDtris2Ok) return false;

  triangles.reserve(static_cast<std::size_t>(count));
  for (int t = 0; t < count; ++t) {
    MvSoundTriangle triangle;
    for (int k = 0; k < 3; ++k) {
      // The routine counts points from 1, the list from 0.
      const int index = vertices[static_cast<std::size_t>(3 * t + k)] - 1;
      triangle.cornerIndices[k] = index;
      triangle.corners[k] = PlanePoint(uniquePoints[static_cast<std::size_t>(index)]);
    }
    triangles.push_back(triangle);
  }
  return true;
}

bool MvSoundPointGrid::GetLevel(int band, double flow, double pressure, double& level) const {
  switch (mode) {
    case eSinglePoint:
      level = singlePoint.sound.GetAt(band);
      return true;
    case eLine:
      level = LineLevel(band, flow, pressure);
      return true;
    case eTriangles:
      return TriangleLevel(band, flow, pressure, level);
    case eNothing:
      break;
  }
  return false;
}

double MvSoundPointGrid::LineLevel(int band, double flow, double pressure) const {
  const AcGePoint2d q(flow, pressure);
  std::size_t best = 0;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (std::size_t k = 0; k + 1 < linePoints.size(); ++k) {
    const double d = SegmentDistance(PlanePoint(linePoints[k]), PlanePoint(linePoints[k + 1]), q);
    if (d < bestDistance) {
      bestDistance = d;
      best = k;
    }
  }
  // The level runs linearly along the nearest segment, by where the working point falls
  // on the segment's line in the flow/pressure plane; beyond the segment's ends it
  // continues on the same line, as the triangles extrapolate on their planes.
  const MvSoundPoint& a = linePoints[best];
  const MvSoundPoint& b = linePoints[best + 1];
  const AcGeVector2d d = PlanePoint(b) - PlanePoint(a);
  const double squared = d.lengthSqrd();
  const double la = a.sound.GetAt(band);
  if (squared == 0.0) return la;
  // Between level 40 at flow 100 and level 50 at flow 200, with equal pressures, a flow of 250
  // gives t = 1.5 and a level of 55.
  const double t = (q - PlanePoint(a)).dotProduct(d) / squared;
  return la + t * (b.sound.GetAt(band) - la);
}

const MvSoundTriangle* MvSoundPointGrid::ChooseTriangle(double flow, double pressure) const {
  const AcGePoint2d q(flow, pressure);
  for (const MvSoundTriangle& triangle : triangles)
    if (Contains(triangle, q)) return &triangle;
  const MvSoundTriangle* nearest = nullptr;
  double nearestDistance = std::numeric_limits<double>::infinity();
  for (const MvSoundTriangle& triangle : triangles) {
    const double d = EdgeDistance(triangle, q);
    // Taking the first triangle unconditionally makes the result null only for an empty list.
    if (!nearest || d < nearestDistance) {
      nearest = &triangle;
      nearestDistance = d;
    }
  }
  return nearest;
}

bool MvSoundPointGrid::TriangleLevel(int band, double flow, double pressure, double& level) const {
  const MvSoundTriangle* triangle = ChooseTriangle(flow, pressure);
  if (!triangle) return false;
  AcGeVector3d corner[3];
  for (int k = 0; k < 3; ++k) {
    const MvSoundPoint& point = uniquePoints[static_cast<std::size_t>(triangle->cornerIndices[k])];
    corner[k].set(point.flow, point.pressure, point.sound.GetAt(band));
  }
  // The normal of the plane through the three (flow, pressure, level) corners. Levels 40, 50 and
  // 40 at (0, 0), (10, 0) and (0, 10) give a normal along (-1, 0, 1), hence 45 at flow 5 whatever
  // the pressure.
  AcGeVector3d normal = (corner[1] - corner[0]).crossProduct(corner[2] - corner[0]);
  normal.normalize(AcGeContext::gTol);
  const AcGeVector3d vertical(0.0, 0.0, 1.0);
  // Corners in a line across the plane leave the level undetermined.
  if (normal.isPerpendicularTo(vertical, AcGeContext::gTol)) return false;
  // The centroid lies on the plane, so it fixes the plane's offset d.
  const double d = -normal.dotProduct((corner[0] + corner[1] + corner[2]) / 3.0);
  level = (-d - normal.x * flow - normal.y * pressure) / normal.z;
  return true;
}
