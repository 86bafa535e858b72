// The primitive solids and sheets of Body, built in the indexed form and then turned
// into a B-rep. Vertex orders are the frozen ones documented in Body.h.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "modeler/Body.h"
#include "modeler/PolyMesh.h"

namespace AModeler {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

Vector3d rotated(const Vector3d& v, const Vector3d& axis, double angle) {
  return Transf3d::rotation(angle, Line3d(Point3d::kOrigin, axis)) * v;
}

// Adds the side facets of one primitive to its mesh. A facet's flatness is judged
// against the size of the points added so far (their largest coordinate magnitude, plus
// 1); the builder follows that size as points come, so a primitive of n facets costs n,
// not n times its points.
class SideBuilder {
 public:
  explicit SideBuilder(PolyMesh& m) : m_(m) {}

  // One side facet: repeated corners (a point on an axis) drop out; a quadrilateral that
  // is not planar becomes two triangles.
  void addFacet(std::initializer_list<int> loop, int surface) {
    std::vector<int> clean;
    clean.reserve(loop.size());
    const int* corners = loop.begin();
    for (size_t i = 0; i < loop.size(); ++i)
      if (corners[i] != corners[(i + 1) % loop.size()]) clean.push_back(corners[i]);
    if (clean.size() < 3) return;
    if (clean.size() == 4) {
      const Point3d& a = m_.points[clean[0]];
      const Vector3d n = (m_.points[clean[1]] - a).cross(m_.points[clean[2]] - a);
      const double off = n.normalize().dot(m_.points[clean[3]] - a);
      if (n.isZero(0) || std::fabs(off) > 1e-9 * size()) {
        m_.addFace({clean[0], clean[1], clean[2]}, surface);
        m_.addFace({clean[0], clean[2], clean[3]}, surface);
        return;
      }
    }
    m_.addFace(std::move(clean), surface);
  }

  // Side bands between two rings of equal length, ring order i -> i + 1 closed.
  void addBand(const std::vector<int>& from, const std::vector<int>& to, const std::vector<int>& edgeSurface) {
    const size_t n = from.size();
    for (size_t i = 0; i < n; ++i) {
      const size_t k = (i + 1) % n;
      addFacet({from[i], from[k], to[k], to[i]}, edgeSurface[i]);
    }
  }

 private:
  // The size over every point the mesh holds now; only the points added since the last
  // call are looked at (a builder only ever appends points).
  double size() {
    for (; measured_ < m_.points.size(); ++measured_) {
      const Point3d& p = m_.points[measured_];
      largest_ = std::fmax(largest_, std::fmax(std::fabs(p.x), std::fmax(std::fabs(p.y), std::fabs(p.z))));
    }
    return largest_ + 1;
  }

  PolyMesh& m_;  // the primitive's mesh, owned by the caller
  size_t measured_ = 0;
  double largest_ = 0;
};

// Turns every loop round when the mesh encloses a negative volume, so that faces face
// outwards whatever the winding of the caller's profile. A bridge stays on its edge: the
// edge from loop[i] to loop[i + 1] runs the other way in the turned loop, ending at its
// old start.
void orientOutward(PolyMesh& m) {
  double six = 0;
  for (const PolyFace& f : m.faces) {
    const Vector3d o = m.points[f.loop[0]].asVector();
    for (size_t i = 1; i + 1 < f.loop.size(); ++i)
      six += o.dot(m.points[f.loop[i]].asVector().cross(m.points[f.loop[i + 1]].asVector()));
  }
  if (six >= 0) return;
  for (PolyFace& f : m.faces) {
    std::reverse(f.loop.begin(), f.loop.end());
    if (f.bridge.empty()) continue;
    std::reverse(f.bridge.begin(), f.bridge.end());
    std::rotate(f.bridge.begin(), f.bridge.begin() + 1, f.bridge.end());
  }
}

// Points of a profile with its arcs cut into chords, and for each resulting edge the
// surface it belongs to (0 for a straight edge, one id per arc).
struct Profile {
  std::vector<Point3d> points;
  std::vector<int> edgeSurface;
  std::vector<double> facetAngle;  // per edge: the angle one chord of its arc spans, 0 for a straight
};

// Edges of one profile that meet tangentially, one of them a chord of an arc and the turn
// between them below that arc's facet angle (a straight running on from an arc, as the
// flat sides of a flat oval do), become one smooth surface: the edges of the faces swept
// from them are then smooth, as between the facets of one arc, and show only on a
// silhouette. A corner turns further and stays sharp.
void joinTangentEdges(Profile& pr) {
  std::vector<int>& surface = pr.edgeSurface;
  const size_t n = surface.size();
  auto direction = [&](size_t i) { return (pr.points[(i + 1) % n] - pr.points[i]).normalize(); };
  for (size_t i = 0; i < n; ++i) {
    const size_t k = (i + 1) % n;
    const double tolerance = std::fmax(pr.facetAngle[i], pr.facetAngle[k]);
    if (surface[i] == surface[k] || tolerance <= 0) continue;
    const Vector3d a = direction(i), b = direction(k);
    if (std::atan2(a.cross(b).length(), a.dot(b)) >= tolerance) continue;
    if (surface[k] == 0) {
      surface[k] = surface[i];
    } else if (surface[i] == 0) {
      surface[i] = surface[k];
    } else {
      const int gone = surface[k];
      for (int& s : surface)
        if (s == gone) s = surface[i];
    }
  }
}

Profile expandProfile(const Point3d* pts, const PolygonVertexData* vd, int count,
                      const Vector3d& normal) {
  if (count < 2 || !pts || !isFinite(normal)) throw eInvalidInput;
  // Arc steps are counted from these numbers: a NaN among them would count nothing sound.
  for (int i = 0; i < count; ++i) {
    if (!isFinite(pts[i])) throw eInvalidInput;
    if (vd && !(std::isfinite(vd[i].bulge) && isFinite(vd[i].centre))) throw eInvalidInput;
  }
  Profile pr;
  const Vector3d n = normal.normalize();
  for (int i = 0; i < count; ++i) {
    const Point3d& a = pts[i];
    const Point3d& b = pts[(i + 1) % count];
    pr.points.push_back(a);
    const PolygonVertexData* d = vd ? &vd[i] : nullptr;
    Point3d centre;
    double sweep = 0;
    if (d && d->type == PolygonVertexData::kArc3d) {
      centre = d->centre - n * n.dot(d->centre - a);  // into the profile's plane
      const Vector3d ra = a - centre, rb = b - centre;
      sweep = std::atan2(ra.cross(rb).dot(n), ra.dot(rb));
      if (sweep <= 1e-12) sweep += kTwoPi;
    } else if (d && d->type == PolygonVertexData::kBulge && std::fabs(d->bulge) > 1e-12) {
      sweep = 4 * std::atan(d->bulge);
      const Vector3d chord = b - a;
      const double h = chord.length() / 2;
      const Vector3d left = n.cross(chord).normalize();
      centre = a + chord * 0.5 + left * (h * (1 - d->bulge * d->bulge) / (2 * d->bulge));
    }
    if (sweep == 0 || !d || d->approximation < 1) {
      pr.edgeSurface.push_back(0);
      pr.facetAngle.push_back(0);
      continue;
    }
    const int chords = std::max(1, static_cast<int>(std::ceil(d->approximation * std::fabs(sweep) / kTwoPi - 1e-9)));
    const int surface = Body::newSurface();
    const Vector3d ra = a - centre;
    const double r0 = ra.length(), r1 = (b - centre).length();
    for (int j = 1; j < chords; ++j) {
      const double t = static_cast<double>(j) / chords;
      const Vector3d dir = rotated(ra, n, sweep * t).normalize();
      pr.points.push_back(centre + dir * (r0 + (r1 - r0) * t));
    }
    for (int j = 0; j < chords; ++j) {
      pr.edgeSurface.push_back(surface);
      pr.facetAngle.push_back(std::fabs(sweep) / chords);
    }
  }
  joinTangentEdges(pr);
  return pr;
}

// Point i of an n-ring. At whole quarter turns cos and sin are taken exactly: std::cos
// of a rounded π/2 is 6e-17, not 0, and the ring point would stand 1e-14 off the edge
// or point of another body it is built to meet, leaving slivers for the next Boolean.
Point3d ringPoint(const Point3d& c, const Vector3d& u, const Vector3d& v, double r, int i, int n) {
  static constexpr double kQuarterCos[4] = {1, 0, -1, 0}, kQuarterSin[4] = {0, 1, 0, -1};
  if (4 * i % n == 0) return c + u * (r * kQuarterCos[4 * i / n]) + v * (r * kQuarterSin[4 * i / n]);
  const double a = kTwoPi * i / n;
  return c + u * (r * std::cos(a)) + v * (r * std::sin(a));
}

std::vector<int> addRing(PolyMesh& m, const Point3d& c, const Vector3d& u, const Vector3d& v,
                         double r, int n) {
  std::vector<int> ring(n);
  for (int i = 0; i < n; ++i) ring[i] = m.addPoint(ringPoint(c, u, v, r, i, n));
  return ring;
}

void addCaps(PolyMesh& m, const std::vector<int>& first, const std::vector<int>& last) {
  m.addFace(std::vector<int>(first.rbegin(), first.rend()));
  m.addFace(last);
}

Body finish(PolyMesh& m) {
  orientOutward(m);
  return Body::fromMesh(m);
}

Body roundPrism(const Line3d& axis, const Vector3d& baseNormal, double r1, double r2, int n) {
  if (n < 3 || axis.direction.isZero(0)) throw eInvalidInput;
  const Vector3d w = baseNormal.normalize();
  const Vector3d u = w.ringStart();
  const Vector3d v = w.cross(u);
  PolyMesh m;
  const Point3d near = axis.point, far = axis.endPoint();
  const std::vector<int> farRing = addRing(m, far, u, v, r2, n);
  const std::vector<int> nearRing = addRing(m, near, u, v, r1, n);
  SideBuilder(m).addBand(nearRing, farRing, std::vector<int>(n, Body::newSurface()));
  addCaps(m, nearRing, farRing);
  return finish(m);
}

}  // namespace

Body Body::box(const Point3d& corner, const Vector3d& size) {
  const Point3d lo(std::fmin(corner.x, corner.x + size.x), std::fmin(corner.y, corner.y + size.y),
                   std::fmin(corner.z, corner.z + size.z));
  const Vector3d s(std::fabs(size.x), std::fabs(size.y), std::fabs(size.z));
  PolyMesh m;
  for (int i = 0; i < 8; ++i)
    m.addPoint(lo + Vector3d((i & 1) ? s.x : 0, (i & 2) ? s.y : 0, (i & 4) ? s.z : 0));
  const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                           {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  for (const auto& f : faces) m.addFace({f[0], f[1], f[2], f[3]});
  return Body::fromMesh(m);
}

Body Body::cylinder(const Line3d& axis, double radius, int n) {
  return roundPrism(axis, axis.direction, radius, radius, n);
}

Body Body::cylinder(const Line3d& axis, const Vector3d& baseNormal, double radius, int n) {
  return roundPrism(axis, baseNormal, radius, radius, n);
}

Body Body::cone(const Line3d& axis, double r1, double r2, int n) {
  return roundPrism(axis, axis.direction, r1, r2, n);
}

Body Body::cone(const Line3d& axis, const Vector3d& baseNormal, double r1, double r2, int n) {
  return roundPrism(axis, baseNormal, r1, r2, n);
}

Body Body::reducingElbow(const Point3d& centre, const Point3d& start, const Point3d& end,
                         double r1, double r2, int nArc, int nAround) {
  const Vector3d a = start - centre, b = end - centre;
  const Vector3d w = a.cross(b).normalize();
  if (nArc < 1 || nAround < 3 || w.isZero(0) || a.isZero(0)) throw eInvalidInput;
  const double theta = std::atan2(a.cross(b).length(), a.dot(b));
  const double R0 = a.length(), R1 = b.length();
  const Vector3d u0 = w.cross(a.normalize()).ringStart();
  PolyMesh m;
  m.reserve(static_cast<size_t>(nArc + 1) * nAround, static_cast<size_t>(nArc) * nAround + 2);
  std::vector<std::vector<int>> rings;
  const int surface = newSurface();
  for (int j = 0; j <= nArc; ++j) {
    const double t = static_cast<double>(j) / nArc;
    const Vector3d radial = rotated(a.normalize(), w, theta * t);
    const Vector3d tangent = w.cross(radial);
    const Vector3d u = rotated(u0, w, theta * t);
    rings.push_back(addRing(m, centre + radial * (R0 + (R1 - R0) * t), u, tangent.cross(u),
                            r1 + (r2 - r1) * t, nAround));
  }
  SideBuilder facets(m);
  for (int j = 0; j < nArc; ++j) facets.addBand(rings[j], rings[j + 1], std::vector<int>(nAround, surface));
  addCaps(m, rings.front(), rings.back());
  return finish(m);
}

Body Body::extrusion(const Point3d* points, const PolygonVertexData* vd, int count,
                     const Vector3d& normal, const Vector3d& vec) {
  return extrusion(points, vd, count, normal, vec, points ? points[0] : Point3d(), 1.0, 0.0);
}

Body Body::extrusion(const Point3d* points, const PolygonVertexData* vd, int count,
                     const Vector3d& normal, const Vector3d& vec, const Point3d& basePoint,
                     double scale, double twist) {
  if (vec.isZero(0)) throw eInvalidInput;
  const Profile pr = expandProfile(points, vd, count, normal);
  const int n = static_cast<int>(pr.points.size());
  if (n < 3) throw eInvalidInput;
  PolyMesh m;
  std::vector<int> bottom(n), top(n);
  for (int i = 0; i < n; ++i) bottom[i] = m.addPoint(pr.points[i]);
  const Transf3d far = Transf3d::translation(vec) * Transf3d::rotation(twist, Line3d(basePoint, vec)) *
                       Transf3d::scaling(scale, basePoint);
  for (int i = 0; i < n; ++i) top[i] = m.addPoint(far * pr.points[i]);
  SideBuilder(m).addBand(bottom, top, pr.edgeSurface);
  addCaps(m, bottom, top);
  return finish(m);
}

namespace {

// The flat face between two rings of one plane, one inside the other, with the winding the
// band from `from` to `to` would have: `from` forwards, over a bridge from its first point
// to the first point of `to`, `to` backwards and back over the bridge.
void addRingStep(PolyMesh& m, const std::vector<int>& from, const std::vector<int>& to) {
  PolyFace& step = m.addFace({});
  for (size_t i = 0; i <= from.size(); ++i) step.loop.push_back(from[i % from.size()]);
  for (size_t i = 0; i <= to.size(); ++i) step.loop.push_back(to[(to.size() - i) % to.size()]);
  step.bridge.assign(step.loop.size(), 0);
  step.bridge[from.size()] = step.bridge.back() = 1;
}

double sectionArea(const std::vector<Point3d>& section) {
  std::vector<int> loop(section.size());
  for (size_t i = 0; i < loop.size(); ++i) loop[i] = static_cast<int>(i);
  return newellVector(section, loop).length();
}

}  // namespace

Body Body::steppedExtrusion(const Point3d* points, const PolygonVertexData* vd, int count, int steps,
                            const Vector3d& normal, const double* lengths, bool splitEnds) {
  if (steps < 1 || !points || !lengths || !isFinite(normal) || normal.isZero(0)) throw eInvalidInput;
  const Vector3d n = normal.normalize();
  PolyMesh m;
  SideBuilder facets(m);
  std::vector<std::vector<Point3d>> sections;
  std::vector<int> first, last;
  double at = 0;
  for (int k = 0; k < steps; ++k) {
    if (!(lengths[k] > 0) || !std::isfinite(lengths[k])) throw eInvalidInput;
    const Profile pr = expandProfile(points + k * count, vd ? vd + k * count : nullptr, count, normal);
    const size_t size = pr.points.size();
    if (size < 3 || (k > 0 && size != last.size())) throw eInvalidInput;
    std::vector<int> near(size), far(size);
    for (size_t i = 0; i < size; ++i) near[i] = m.addPoint(pr.points[i] + n * at);
    at += lengths[k];
    for (size_t i = 0; i < size; ++i) far[i] = m.addPoint(pr.points[i] + n * at);
    if (k == 0) first = near;
    else addRingStep(m, last, near);
    facets.addBand(near, far, pr.edgeSurface);
    last = std::move(far);
    sections.push_back(pr.points);
  }
  // An end split along the outline of the section next to it, where that one is the
  // smaller: the rim, and within it the face of the inner section.
  auto inner = [&](int section, double x) {
    std::vector<int> ring;
    for (const Point3d& p : sections[section]) ring.push_back(m.addPoint(p + n * x));
    return ring;
  };
  if (splitEnds && steps > 1 && sectionArea(sections[0]) > sectionArea(sections[1])) {
    const std::vector<int> ring = inner(1, 0);
    addRingStep(m, ring, first);
    m.addFace(std::vector<int>(ring.rbegin(), ring.rend()));
  } else {
    m.addFace(std::vector<int>(first.rbegin(), first.rend()));
  }
  if (splitEnds && steps > 1 && sectionArea(sections[steps - 1]) > sectionArea(sections[steps - 2])) {
    const std::vector<int> ring = inner(steps - 2, at);
    addRingStep(m, last, ring);
    m.addFace(ring);
  } else {
    m.addFace(last);
  }
  return finish(m);
}

Body Body::planarFace(const Point3d* points, const PolygonVertexData* vd, int count,
                      const Vector3d& normal) {
  const Profile pr = expandProfile(points, vd, count, normal);
  PolyMesh m;
  std::vector<int> loop;
  for (const Point3d& p : pr.points) loop.push_back(m.addPoint(p));
  if (loop.size() < 3) throw eInvalidInput;
  if (newellVector(m.points, loop).dot(normal) < 0) std::reverse(loop.begin(), loop.end());
  PolyFace& f = m.addFace(loop);
  // A profile made of one arc only is round: sweeps and skins make it one smooth surface.
  bool round = true;
  for (int s : pr.edgeSurface) round = round && s != 0;
  if (round) f.surface = newSurface();
  return fromMesh(m);
}

Body Body::circleFace(const Point3d& centre, const Vector3d& normal, double radius, int n) {
  if (n < 3 || normal.isZero(0)) throw eInvalidInput;
  const Vector3d w = normal.normalize();
  const Vector3d u = w.ringStart();
  PolyMesh m;
  m.addFace(addRing(m, centre, u, w.cross(u), radius, n), newSurface());
  return fromMesh(m);
}

namespace {

// The loop points of a one-face profile sheet, and its face's surface.
std::vector<Point3d> profileRing(const Body& profile, int* surface) {
  const Face* f = profile.faceList();
  if (!f) throw eInvalidInput;
  std::vector<Point3d> pts;
  const Edge* e = f->edgeLoop();
  do {
    pts.push_back(e->point());
    e = e->next();
  } while (e != f->edgeLoop());
  if (surface) *surface = f->surface();
  return pts;
}

std::vector<int> bandSurfaces(int count, int profileSurface) {
  std::vector<int> s(count);
  for (int i = 0; i < count; ++i) s[i] = profileSurface ? profileSurface : Body::newSurface();
  return s;
}

}  // namespace

Body Body::extrusionAlongPath(const Body& profile, const Point3d* path, int count) {
  if (count < 2 || !path) throw eInvalidInput;
  int surface = 0;
  std::vector<Point3d> ring = profileRing(profile, &surface);
  const int n = static_cast<int>(ring.size());
  PolyMesh m;
  m.reserve(static_cast<size_t>(count) * n, static_cast<size_t>(count - 1) * n + 2);
  std::vector<std::vector<int>> rings;
  const int sideSurface = surface ? newSurface() : 0;
  auto push = [&] {
    std::vector<int> r(n);
    for (int i = 0; i < n; ++i) r[i] = m.addPoint(ring[i]);
    rings.push_back(std::move(r));
  };
  push();
  for (int k = 1; k < count; ++k) {
    const Vector3d d = path[k] - path[k - 1];
    if (d.isZero(0)) throw eInvalidInput;
    Vector3d mitre = d.normalize();
    if (k + 1 < count) mitre = (mitre + (path[k + 1] - path[k]).normalize()).normalize();
    if (mitre.isZero(1e-12)) throw eInvalidInput;  // the path turns straight back
    for (Point3d& p : ring) p = p + d * ((path[k] - p).dot(mitre) / d.dot(mitre));
    push();
  }
  const std::vector<int> sides = bandSurfaces(n, sideSurface);
  SideBuilder facets(m);
  for (size_t k = 0; k + 1 < rings.size(); ++k) facets.addBand(rings[k], rings[k + 1], sides);
  addCaps(m, rings.front(), rings.back());
  return finish(m);
}

Body Body::skin(const Body* const* profiles, int count) {
  if (count < 2 || !profiles) throw eInvalidInput;
  PolyMesh m;
  std::vector<std::vector<int>> rings;
  for (int k = 0; k < count; ++k) {
    if (!profiles[k]) throw eInvalidInput;
    const std::vector<Point3d> pts = profileRing(*profiles[k], nullptr);
    if (!rings.empty() && pts.size() != rings.front().size()) throw eInvalidInput;
    std::vector<int> r;
    for (const Point3d& p : pts) r.push_back(m.addPoint(p));
    rings.push_back(std::move(r));
  }
  const std::vector<int> sides(rings.front().size(), newSurface());
  SideBuilder facets(m);
  for (size_t k = 0; k + 1 < rings.size(); ++k) facets.addBand(rings[k], rings[k + 1], sides);
  addCaps(m, rings.front(), rings.back());
  return finish(m);
}

Body Body::axisRevolution(const Point3d* points, const PolygonVertexData* vd, int count,
                          const Vector3d& normal, const Line3d& axis, double angle,
                          int approximation) {
  const Vector3d d = axis.direction.normalize();
  if (d.isZero(0) || !isFinite(d) || !isFinite(axis.point) || angle == 0 || !std::isfinite(angle))
    throw eInvalidInput;
  Profile pr = expandProfile(points, vd, count, normal);
  const int n = static_cast<int>(pr.points.size());
  if (n < 3) throw eInvalidInput;
  // Ring start: the vertex farthest from the axis, ties to the one farthest along it.
  double size = 1;
  for (const Point3d& p : pr.points) size = std::fmax(size, (p - axis.point).length());
  auto radial = [&](const Point3d& p) {
    const Vector3d q = p - axis.point;
    return (q - d * q.dot(d)).length();
  };
  int first = 0;
  for (int i = 1; i < n; ++i) {
    const double ri = radial(pr.points[i]), rf = radial(pr.points[first]);
    const double ai = (pr.points[i] - axis.point).dot(d), af = (pr.points[first] - axis.point).dot(d);
    if (ri > rf + 1e-9 * size || (std::fabs(ri - rf) <= 1e-9 * size && ai > af + 1e-9 * size)) first = i;
  }
  std::rotate(pr.points.begin(), pr.points.begin() + first, pr.points.end());
  std::rotate(pr.edgeSurface.begin(), pr.edgeSurface.begin() + first, pr.edgeSurface.end());
  for (int& s : pr.edgeSurface) s = s ? s : newSurface();  // each band is one surface

  const bool full = std::fabs(angle) >= kTwoPi - 1e-12;
  const double sweep = full ? (angle > 0 ? kTwoPi : -kTwoPi) : angle;
  const int steps = std::max(1, static_cast<int>(std::ceil(approximation * std::fabs(sweep) / kTwoPi - 1e-9)));
  const int ringCount = full ? steps : steps + 1;
  PolyMesh m;
  m.reserve(static_cast<size_t>(ringCount) * n, static_cast<size_t>(ringCount) * n + 2);
  std::vector<int> onAxis(n, -1);  // points on the axis are shared by every ring
  std::vector<std::vector<int>> rings;
  for (int j = 0; j < ringCount; ++j) {
    const Transf3d rot = Transf3d::rotation(sweep * (1.0 - static_cast<double>(j) / steps), axis);
    std::vector<int> r(n);
    for (int i = 0; i < n; ++i) {
      if (radial(pr.points[i]) <= 1e-12 * size) {
        if (onAxis[i] < 0) onAxis[i] = m.addPoint(pr.points[i]);
        r[i] = onAxis[i];
      } else {
        r[i] = m.addPoint(rot * pr.points[i]);
      }
    }
    rings.push_back(std::move(r));
  }
  SideBuilder facets(m);
  for (int j = 0; j + 1 < ringCount; ++j) facets.addBand(rings[j], rings[j + 1], pr.edgeSurface);
  if (full) facets.addBand(rings.back(), rings.front(), pr.edgeSurface);
  else addCaps(m, rings.front(), rings.back());
  return finish(m);
}

Body Body::rectangleToCircleReducer(const Point3d& corner, const Vector2d& size,
                                    const Line3d& circleAxis, double radius, int n) {
  if (n < 3 || circleAxis.direction.isZero(0)) throw eInvalidInput;
  std::vector<Point3d> pts = {corner, corner + Vector3d(size.x, 0, 0),
                              corner + Vector3d(size.x, size.y, 0), corner + Vector3d(0, size.y, 0)};
  const Vector3d w = circleAxis.direction.normalize();
  const Vector3d u = w.ringStart();
  const Vector3d v = w.cross(u);
  for (int i = 0; i < n; ++i) pts.push_back(ringPoint(circleAxis.point, u, v, radius, i, n));
  Body hull = convexHull(pts.data(), static_cast<int>(pts.size()));
  // Every face between the two end faces is part of the one smooth transition surface.
  const int surface = newSurface();
  for (Face* f = hull.faceList(); f; f = f->next()) {
    int rect = 0, circle = 0;
    const Edge* e = f->edgeLoop();
    do {
      bool isRect = false;
      for (int i = 0; i < 4; ++i) isRect = isRect || e->point().isEqualTo(pts[i], 1e-12);
      (isRect ? rect : circle)++;
      e = e->next();
    } while (e != f->edgeLoop());
    if (rect < 3 && circle < 3) f->setSurface(surface);
  }
  hull.updateEdgeFlags();
  return hull;
}

}  // namespace AModeler
