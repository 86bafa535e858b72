// The flat-oval transitions: to another flat oval (reducers, insulation stops,
// the branches of tees), the reducer tail of reducer tees, and to a circle or a
// rectangle.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "product/MvAcisModeler.h"

using AModeler::Body;
using AModeler::Line3d;
using AModeler::Point3d;
using AModeler::Vector3d;

namespace {

// The end section in the start's orientation: lying (height the smaller) for a
// lying start, upright otherwise.
std::pair<double, double> InStartOrientation(double h1, double w1, double h2, double w2) {
  const bool lying = h1 < w1;
  return lying ? std::pair{std::min(h2, w2), std::max(h2, w2)} : std::pair{std::max(h2, w2), std::min(h2, w2)};
}

// The frustum of a curved end: its end circles lie in planes x = const, so that
// an eccentric one closes flush against the end faces.
Body Frustum(const Point3d& from, const Point3d& to, double r1, double r2, int facets) {
  return Body::cone(Line3d(from, to), Vector3d::kXDir, r1, r2, facets);
}

// The surface of the body's curved faces (0 for a body without one).
int CurvedSurface(const Body& body) {
  for (const AModeler::Face* f = body.faceList(); f; f = f->next())
    if (f->surface() != 0) return f->surface();
  return 0;
}

bool IsVertexOf(const Body& body, const Point3d& p) {
  for (const AModeler::Vertex* v = body.vertexList(); v; v = v->next())
    if (v->point().isEqualTo(p, 1e-9)) return true;
  return false;
}

// A transition whose curved ends' frustums share one end circle, as one solid: the hull
// of the frustums' and the middle's vertices (the shape is convex). United, the two
// frustums touch along that circle, which leaves slivers thinner than rounding, and the
// next Boolean (a shell's void, the run of a tee) refuses them. Each frustum's side faces
// keep its surface, the flat middle's stay plane.
Body OneSolid(const Body& a, const Body& middle, const Body& b, double x0, double x1) {
  std::vector<Point3d> points;
  for (const Body* piece : {&a, &middle, &b})
    for (const AModeler::Vertex* v = piece->vertexList(); v; v = v->next()) points.push_back(v->point());
  Body hull = MvAcisModeler::ConvexHull(points);
  const int surfaceA = CurvedSurface(a), surfaceB = CurvedSurface(b);
  for (AModeler::Face* f = hull.faceList(); f; f = f->next()) {
    bool atStart = false, atEnd = false, onA = true, onB = true;
    const AModeler::Edge* e = f->edgeLoop();
    do {
      const Point3d p = e->point();
      atStart = atStart || std::fabs(p.x - x0) < 1e-9;
      atEnd = atEnd || std::fabs(p.x - x1) < 1e-9;
      onA = onA && IsVertexOf(a, p);
      onB = onB && IsVertexOf(b, p);
      e = e->next();
    } while (e != f->edgeLoop());
    // A side face runs from one end to the other; the end faces stay plane.
    if (!atStart || !atEnd) continue;
    if (onA) f->setSurface(surfaceA);
    else if (onB) f->setSurface(surfaceB);
  }
  hull.updateEdgeFlags();
  return hull;
}

}  // namespace

void MvAcisModeler::MakeFlatOvalTransition(double h1, double w1, double h2, double w2, double offsetHeight,
                                           double offsetWidth, double L) {
  std::tie(h2, w2) = InStartOrientation(h1, w1, h2, w2);
  const double yc = (w2 - w1) / 2 - offsetWidth, zc = offsetHeight - (h2 - h1) / 2;
  const double x0 = -L / 2, x1 = L / 2;
  if (h1 < w1) {
    const double e1 = (w1 - h1) / 2, e2 = (w2 - h2) / 2;
    const Body a = Frustum(Point3d(x0, e1, 0), Point3d(x1, yc + e2, zc), h1 / 2, h2 / 2, resolution);
    const Body b = Frustum(Point3d(x0, -e1, 0), Point3d(x1, yc - e2, zc), h1 / 2, h2 / 2, resolution);
    MakeRectReducerHull(h1, w1 - h1, h2, w2 - h2, -offsetHeight, (h2 - h1) / 2 - offsetWidth, L);
    body = e2 > 0 ? a + body + b : OneSolid(a, body, b, x0, x1);
    return;
  }
  const double s1 = (h1 - w1) / 2, s2 = (h2 - w2) / 2;
  const Body a = Frustum(Point3d(x0, 0, s1), Point3d(x1, yc, zc + s2), w1 / 2, w2 / 2, resolution);
  if (s1 <= 0 && s2 <= 0) {
    // Circle to circle: both frustums are this one.
    body = a;
    return;
  }
  const Body b = Frustum(Point3d(x0, 0, -s1), Point3d(x1, yc, zc - s2), w1 / 2, w2 / 2, resolution);
  MakeRectReducerHull(2 * s1, w1, 2 * s2, w2, (h2 - h1) / 2 - offsetHeight - s2 + s1, -offsetWidth, L);
  body = s1 > 0 && s2 > 0 ? a + body + b : OneSolid(a, body, b, x0, x1);
}

void MvAcisModeler::AddFlatOvalReducerTail(double h1, double w1, double h2, double w2, double offZ, double offY,
                                           double L, double x0) {
  std::tie(h2, w2) = InStartOrientation(h1, w1, std::max(h2, 0.0), std::max(w2, 0.0));
  const double x1 = x0 + L;
  Body a, b;
  if (h1 < w1) {
    const double e1 = (w1 - h1) / 2, e2 = (w2 - h2) / 2;
    a = Frustum(Point3d(x0, e1, 0), Point3d(x1, offY + e2, -offZ), h1 / 2, h2 / 2, resolution);
    b = Frustum(Point3d(x0, -e1, 0), Point3d(x1, offY - e2, -offZ), h1 / 2, h2 / 2, resolution);
    AddRectReducerHull(h1, w1 - h1, h2, 2 * e2, offZ - (h2 - h1) / 2, offY - e2 + e1, L, x0);
  } else {
    const double s1 = (h1 - w1) / 2, s2 = (h2 - w2) / 2;
    a = Frustum(Point3d(x0, 0, s1), Point3d(x1, offY, -offZ + s2), w1 / 2, w2 / 2, resolution);
    if (s1 <= 0 && s2 <= 0) {
      body = a + body;
      return;
    }
    b = Frustum(Point3d(x0, 0, -s1), Point3d(x1, offY, -offZ - s2), w1 / 2, w2 / 2, resolution);
    // The hull's first rectangle is centred on the axis; its top is s1 above
    // it.
    AddRectReducerHull(2 * s1, w1, 2 * s2, w2, s1 + offZ - s2, offY - w2 / 2 + w1 / 2, L, x0);
  }
  body = a + body + b;
}

void MvAcisModeler::MakeFlatOvalCircTransition(double h1, double w1, double D, double offsetHeight, double offsetWidth,
                                               double L) {
  const Point3d k(L / 2, (D - w1) / 2 - offsetWidth, offsetHeight - (D - h1) / 2);
  const double x0 = -L / 2;
  if (h1 < w1) {
    const double e1 = (w1 - h1) / 2;
    const Body a = Frustum(Point3d(x0, e1, 0), k, h1 / 2, D / 2, resolution);
    const Body b = Frustum(Point3d(x0, -e1, 0), k, h1 / 2, D / 2, resolution);
    MakeEccRectCircTransition(h1, w1 - h1, D, D / 2 - offsetHeight, (D - h1) / 2 - offsetWidth, L);
    body = OneSolid(a, body, b, x0, k.x);
    return;
  }
  const double s1 = (h1 - w1) / 2;
  const Body a = Frustum(Point3d(x0, 0, s1), k, w1 / 2, D / 2, resolution);
  if (s1 <= 0) {
    body = a;
    return;
  }
  const Body b = Frustum(Point3d(x0, 0, -s1), k, w1 / 2, D / 2, resolution);
  // The middle rectangle (h1 − w1) × w1 is centred on the axis: its top at s1,
  // its −Y edge at −w1/2.
  MakeEccRectCircTransition(h1 - w1, w1, D, s1 - k.z, w1 / 2 + k.y, L);
  body = OneSolid(a, body, b, x0, k.x);
}

void MvAcisModeler::MakeFlatOvalRectTransition(double h1, double w1, double h2, double w2, double offsetHeight,
                                               double offsetWidth, double L) {
  const double yr = (w2 - w1) / 2 - offsetWidth, zr = offsetHeight - (h2 - h1) / 2;
  // The rectangle-to-circle transition from the end rectangle to a curved end,
  // built the other way round and turned half about Z, so that its circle comes
  // to the start.
  auto curvedEnd = [&](double D, double top, double side) {
    MakeEccRectCircTransition(h2, w2, D, top, side, L);
    Body piece = std::move(body);
    piece.rotate(Line3d(Point3d::kOrigin, Vector3d::kZDir), std::numbers::pi);
    piece.translate(Vector3d(0, yr, zr));
    return piece;
  };
  if (h1 < w1) {
    const double e1 = (w1 - h1) / 2;
    const Body p = curvedEnd(h1, h1 / 2 + offsetHeight, yr + w2 / 2 - e1);
    const Body q = curvedEnd(h1, h1 / 2 + offsetHeight, yr + w2 / 2 + e1);
    MakeRectReducerHull(h1, w1 - h1, h2, w2, -offsetHeight, yr - w2 / 2 + e1, L);
    body = p + body + q;
    return;
  }
  const double s1 = (h1 - w1) / 2;
  const Body p = curvedEnd(w1, h1 / 2 + offsetHeight + s1, yr + w2 / 2);
  if (s1 <= 0) {
    // A circular start: both curved ends are this one and there is no middle.
    body = p;
    return;
  }
  const Body q = curvedEnd(w1, h1 / 2 + offsetHeight - s1, yr + w2 / 2);
  MakeRectReducerHull(h1 - w1, w1, h2, w2, (h2 - h1) / 2 - offsetHeight - h2 / 2 + s1, yr - w2 / 2 + w1 / 2, L);
  body = p + body + q;
}
