// The flat-oval bends: radiused (an elbow per curved end about a rectangular
// middle), mitred, and offset.
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "product/MvAcisModeler.h"
#include "body/MvBodyBuilders.h"

using AModeler::Body;
using AModeler::ErrorCode;
using AModeler::Line3d;
using AModeler::Point3d;
using AModeler::Transf3d;
using AModeler::Vector3d;

namespace {

constexpr double kPi = std::numbers::pi;
// The elbows stop this short of the angle and the middle is this much smaller
// than the flat part, so that the pieces of a radiused bend share no face.
constexpr double kElbowAngleShort = 0.00001;
constexpr double kMiddleInset = 0.01;
// The offset bend's middle reaches this fraction of its straight-line slope
// into the straights.
constexpr double kSBendOverlap = 0.75;
// How far the second leg of a grown mitred bend reaches past the mitre into the first.
constexpr double kMitreOverlap = 0.0001;

const Line3d& ZAxis() {
  static const Line3d axis(Point3d::kOrigin, Vector3d::kZDir);
  return axis;
}

// Gives the facets of each curved end of each leg of a swept mitred flat-oval bend one
// surface and the flat sides none, as a straight flat oval has them (the sweep of a
// profile of lines and arcs makes every facet a surface of its own). `along[k]` is leg k's
// direction of flow, in the XY plane; the curved ends lie along Z when `endsAcross` is
// false, else across the leg in that plane; `vertex` lies on both axes.
void GroupFlatOvalFacets(Body& swept, const Point3d& vertex, const Vector3d along[2], bool endsAcross) {
  const Vector3d beyondMitre = (along[0] + along[1]).normalize();
  const int surfaces[2][2] = {{Body::newSurface(), Body::newSurface()}, {Body::newSurface(), Body::newSurface()}};
  for (AModeler::Face* f = swept.faceList(); f; f = f->next()) {
    if (f->surface() == 0) continue;
    const Vector3d fromVertex = FaceCentroid(*f) - vertex;
    const int leg = fromVertex.dot(beyondMitre) > 0 ? 1 : 0;
    const Vector3d across = Vector3d::kZDir.cross(along[leg]);
    const Vector3d end = endsAcross ? across : Vector3d::kZDir;
    const Vector3d flat = endsAcross ? Vector3d::kZDir : across;
    if (std::fabs(f->normal().dot(flat)) > 1 - 1e-9)
      f->setSurface(0);
    else
      f->setSurface(surfaces[leg][fromVertex.dot(end) > 0 ? 1 : 0]);
  }
  swept.updateEdgeFlags();
}

}  // namespace

void MvAcisModeler::MakeFlatOvalBend(double h, double w, double angle, double T, bool easy) {
  const double g = sizeOffset;
  const double R = T / std::tan(angle / 2);
  const double elbowAngle = angle - kElbowAngleShort;
  auto elbow = [&](double leg, const Vector3d& move) {
    MakeCircBend(h, leg, elbowAngle);
    Body piece = std::move(body);
    piece.translate(move);
    return piece;
  };
  if (!easy) {
    // The curved ends lie in the plane, at centre-line radii R ± (w − h)/2.
    const double k = (w - h) / 2 * std::tan(angle / 2);
    const Vector3d move((w - g) / 2 - R, 0, 0);
    const Body a = elbow(T + k, move);
    const Body b = elbow(T - k, move);
    const double flat = (w - h) - kMiddleInset;
    MakeRectBend(h - kMiddleInset, flat, flat, T, 0, angle, 0);
    body.translate(Vector3d((h - g) / 2, 0, 0));
    body += a;
    body += b;
    return;
  }
  // The curved ends above and below the plane.
  const double d = (w - h) / 2;
  const Body a = elbow(T, Vector3d((h - g) / 2 - R, 0, d));
  const Body b = elbow(T, Vector3d((h - g) / 2 - R, 0, -d));
  const double inPlane = h - kMiddleInset;
  MakeRectBend(w - h, inPlane, inPlane, T, 0, angle, 0);
  body.translate(Vector3d(-g / 2, 0, 0));
  // The middle between the elbows: the modeler often refuses the two elbows as
  // one body before it, never so far the middle on one of them.
  try {
    body = a + body + b;
  } catch (const ErrorCode&) {
    body = a + b - body;
  }
}

void MvAcisModeler::MakeFlatOvalSharpBend(double h, double w, double L, double angle, double g, bool easy) {
  // a across the plane (along Z), s in it.
  const double a = easy ? w : h, s = easy ? h : w;
  const double c0 = (s - g) / 2;
  const double legLength = L + c0;
  const Vector3d u(-std::sin(angle), std::cos(angle), 0);
  const Vector3d v(-std::cos(angle), -std::sin(angle), 0);
  const Point3d vertex(c0, L, 0);
  if (g <= 0) {
    // Not grown, the mitre halves the turn: one sweep of the section makes the same body
    // as the legs cut and united, without the two cut faces that rounding leaves a hair
    // apart (a body that then fails the next Boolean). The void of a shell runs on
    // through the end planes by the length offset instead of sharing the end faces.
    const Point3d ends[2] = {Point3d(c0, 0, 0), vertex + u * L};
    Body profile = FlatOvalFace(a, s);
    profile.transform(Transf3d::coordinateSystem(ends[0], Vector3d::kYDir, -Vector3d::kXDir, Vector3d::kZDir));
    body = MitredSweep(profile, ends, vertex, s / 2, g < 0 ? lengthOffset : 0);
    const Vector3d along[2] = {Vector3d::kYDir, u};
    GroupFlatOvalFacets(body, vertex, along, a < s);
    return;
  }
  // A leg is the centred prism of the section (its in-plane size along local Y)
  // laid with local X along the leg's axis; local Y goes where the turn is
  // proper.
  auto leg = [&](const Point3d& middle, const Vector3d& along, const Vector3d& across) {
    Body piece = CenteredFlatOval(a, s, legLength);
    piece.transform(Transf3d::coordinateSystem(middle, along, across, Vector3d::kZDir));
    return piece;
  };
  // Leg 1 from its end face in y = 0 along +Y to c0 beyond the vertex (c0, L,
  // 0).
  Body first = leg(Point3d(c0, legLength / 2, 0), Vector3d::kYDir, -Vector3d::kXDir);
  // Leg 2 from its end face L along u from the vertex back towards it, as far
  // again.
  const Point3d face = vertex + u * L;
  Body second = leg(face - u * (legLength / 2), -u, -v);
  // The mitre cutters: hulls on either side of the line from the inner corner
  // P0 to the outer corner P1, spanning z from −a to 2a.
  const Point3d p0(0, L - c0, -a), p1(s, L + c0, -a);
  auto cutter = [&](const Vector3d& side) {
    const Vector3d reach = side.normalize() * (L + (s - g));
    std::vector<Point3d> points = {p0, p1, p0 + reach, p1 + reach};
    for (int i = 0; i < 4; ++i) points.push_back(points[i] + Vector3d(0, 0, 3 * a));
    return ConvexHull(points);
  };
  first -= cutter(Vector3d(-1, 1, 0));
  // Leg 2 keeps a hair beyond the mitre: the legs then overlap instead of meeting in two
  // cut faces that rounding leaves a hair apart, which the next Boolean refuses.
  Body secondCutter = cutter(Vector3d(1, -1, 0));
  secondCutter.translate(Vector3d(1, -1, 0).normalize() * kMitreOverlap);
  second -= secondCutter;
  body = first + second;
}

void MvAcisModeler::MakeFlatOvalSBend(double h, double w, double L, double offset, double e, bool easy) {
  // H along Z, W in the plane of the offset.
  const double H = easy ? w : h, W = easy ? h : w;
  if (offset == 0) {
    body = CenteredFlatOval(H, W, L);
    return;
  }
  const double r = L - 2 * e;
  const double theta0 = std::atan(offset / r);
  const double q = kSBendOverlap * W * std::tan(theta0);
  const double theta1 = std::atan(offset / (r - q));
  const double theta2 = std::atan(q / W);
  const double m = q / std::sin(theta2);
  const double middleWidth = m * std::cos(theta1 - theta2);
  const double middleLength = offset / std::sin(theta1) + m * std::sin(theta1 - theta2);
  auto prism = [&](double sizeY, double length, const Vector3d& move) {
    Body piece = CenteredFlatOval(H, sizeY, length);
    piece.translate(move);
    return piece;
  };
  const double straight = e + q;
  Body middle = prism(middleWidth, middleLength, Vector3d(0, 0, 0));
  middle.rotate(ZAxis(), theta1);
  body = prism(W, straight, Vector3d((straight - L) / 2, -offset / 2, 0));
  body += middle;
  body += prism(W, straight, Vector3d((L - straight) / 2, offset / 2, 0));
  // What the turned middle pushes beyond the end faces.
  body -= prism(W, W, Vector3d(-(L + W) / 2, -offset / 2, 0));
  body -= prism(W, W, Vector3d((L + W) / 2, offset / 2, 0));
}
