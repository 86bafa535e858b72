// Circles swept along polylines and the segmented flexible duct, with the smoothing and
// rounding they use.
#include <cmath>

#include "acge/AcGeLineSeg3d.h"
#include "product/MvAcisModeler.h"
#include "body/MvBodyBuilders.h"
#include "product/MvBodyTransform.h"
#include "util/MvSituation.h"
#include "util/RoundHalfAwayFromZero.h"

using AModeler::Body;
using AModeler::Line3d;
using AModeler::Point3d;
using AModeler::Vector3d;

namespace {

// A connection piece is drawn only for a vector longer than this.
constexpr double kMinConnectionLength = 0.001;
// The bend radius of the segmented duct's elbows, in outer radii.
constexpr double kBendRadii = 1.01;
// Turns whose unit directions have a larger dot product (below about 8.1 degrees) get no
// elbow.
constexpr double kMaxElbowCosine = 0.99;
// What the box of a function part leaves short of its length.
constexpr double kFunctionPartShortening = 0.0001;

}  // namespace

void SmoothBodyFaces(Body& body) {
  const int surface = Body::newSurface();
  for (AModeler::Face* face = body.faceList(); face != nullptr; face = face->next()) face->setSurface(surface);
  body.updateEdgeFlags();
}

Point3d FaceCentroid(const AModeler::Face& face) {
  Vector3d sum;
  int count = 0;
  const AModeler::Edge* e = face.edgeLoop();
  do {
    sum += e->point() - Point3d::kOrigin;
    ++count;
    e = e->next();
  } while (e != face.edgeLoop());
  return Point3d::kOrigin + sum / count;
}

void RoundPointCoordinates(std::vector<AcGePoint3d>& points, int decimals) {
  for (AcGePoint3d& p : points)
    p.set(RoundHalfAwayFromZero(p.x, decimals), RoundHalfAwayFromZero(p.y, decimals),
          RoundHalfAwayFromZero(p.z, decimals));
}

void MvAcisModeler::SweepCircleAlongPoints(double diameter, std::span<const AcGePoint3d> points) {
  Clear();
  if (points.size() < 2) return;
  std::vector<Point3d> path;
  path.reserve(points.size());
  for (const AcGePoint3d& p : points) path.push_back(MvToModeler(p));
  const Body profile = Body::circleFace(path[0], path[1] - path[0], diameter / 2, resolution);
  body = Body::extrusionAlongPath(profile, path.data(), static_cast<int>(path.size()));
  SmoothBodyFaces(body);
}

void MvAcisModeler::MakeSegmentedFlexBody(const FlexSegments& duct) {
  metSegmentedFlex = true;
  Clear();
  const auto cylinder = [this](const AcGePoint3d& from, const AcGePoint3d& to, double diameter) {
    body += Cylinder(MvToModeler(from), MvToModeler(to), diameter / 2);
  };
  const auto stubs = [&] {
    if (duct.startVector.length() > kMinConnectionLength)
      cylinder(duct.start, duct.start + duct.startVector, duct.stubDiameter);
    if (duct.endVector.length() > kMinConnectionLength)
      cylinder(duct.end, duct.end + duct.endVector, duct.stubDiameter);
  };
  const std::vector<AcGePoint3d>& q = duct.points;
  if (q.empty()) {
    stubs();
    cylinder(duct.start, duct.end, duct.bareDiameter);
    return;
  }
  const double t = duct.outerDiameter;
  const double r = kBendRadii * t / 2;
  // The turns: the tangent points, the bend's centre and whether it gets an elbow.
  struct Turn {
    AcGePoint3d t1, t2, centre;
    bool elbow;
  };
  std::vector<Turn> turns;
  AcGePoint3d corner = q[0];  // the last corner kept
  for (std::size_t i = 1; i + 1 < q.size(); ++i) {
    const AcGePoint3d& v = q[i];
    const AcGePoint3d& w = q[i + 1];
    const AcGeVector3d u1 = (v - corner).normal(), u2 = (w - v).normal();
    AcGeVector3d n = u1.crossProduct(u2);
    if (n.isZeroLength()) continue;  // in line: the straight runs on
    n.normalize();
    // Both offsets towards the inside of the bend.
    AcGeVector3d y = (v - corner).crossProduct(n), z = (w - v).crossProduct(n);
    if (y.dotProduct(u2) < 0) y.negate();
    if (z.dotProduct(u1) < 0) z.negate();
    y.normalize();
    z.normalize();
    AcGePoint3d centre;
    if (!AcGeLineSeg3d(corner + y * r, v + y * r).intersectWith(AcGeLineSeg3d(v - z * r, w - z * r), centre))
      continue;
    turns.push_back({centre - y * r, centre + z * r, centre, u1.dotProduct(u2) < kMaxElbowCosine});
    corner = v;
  }
  const int steps = 2 * resolution;
  try {
    if (sweptDucts) throw AModeler::eBooleanFailed;
    stubs();
    AcGePoint3d straight = q[0];  // where the next straight starts
    for (const Turn& turn : turns) {
      cylinder(straight, turn.t1, t);
      if (turn.elbow) {
        try {
          body += Body::reducingElbow(MvToModeler(turn.centre), MvToModeler(turn.t1), MvToModeler(turn.t2), t / 2,
                                      t / 2, steps, resolution);
        } catch (const AModeler::ErrorCode&) {
          // The modeler refused this elbow: the duct is drawn without it.
        }
      }
      straight = turn.t2;
    }
    if (q.size() >= 2) cylinder(straight, q.back(), t);
  } catch (const AModeler::ErrorCode&) {
    // The pieces meet on rings that agree only to rounding, and at some sizes what one
    // union leaves of them (slivers thinner than rounding) is no operand for the next. The
    // duct is then one sweep of its section along the same centre line, mitred at the
    // ends of the straights and at every step of the elbows, the connection pieces
    // united to its ends.
    std::vector<Point3d> path{MvToModeler(q[0])};
    const auto follow = [&path](const AcGePoint3d& p) {
      const Point3d at = MvToModeler(p);
      if (!at.isEqualTo(path.back(), 1e-9)) path.push_back(at);
    };
    for (const Turn& turn : turns) {
      follow(turn.t1);
      if (turn.elbow) {
        const AcGeVector3d radial = turn.t1 - turn.centre;
        const AcGeVector3d axis = radial.crossProduct(turn.t2 - turn.centre).normal();
        const double angle = radial.angleTo(turn.t2 - turn.centre);
        for (int k = 1; k < steps; ++k) follow(turn.centre + AcGeVector3d(radial).rotateBy(angle * k / steps, axis));
      }
      follow(turn.t2);
    }
    follow(q.back());
    if (path.size() < 2) throw;
    Clear();
    const Body section = Body::circleFace(path[0], path[1] - path[0], t / 2, resolution);
    body = Body::extrusionAlongPath(section, path.data(), static_cast<int>(path.size()));
    stubs();
  }
}

void MvAcisModeler::AddFunctionPartBox(double s1, double s2, double s3, const MvSituation& situation) {
  const double g = sizeOffset;
  Body box = Body::box(Point3d(0, -g / 2, -g / 2), Vector3d(s3 - kFunctionPartShortening, s2 + g, s1 + g));
  box.transform(MvToModeler(situation.GetMatrix()));
  body += box;
}
