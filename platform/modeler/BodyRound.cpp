// The sphere and the torus of Body, built as rings of facets about their axis. Vertex
// orders are the frozen ones documented in Body.h.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "modeler/Body.h"
#include "modeler/PolyMesh.h"

namespace AModeler {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The direction at step i of n about an axis: u at step 0, turning towards v. Quarter
// turns are exact, as on every ring of the modeler, so that the facets meet the faces of
// boxes built to touch them.
Vector3d onCircle(const Vector3d& u, const Vector3d& v, int i, int n) {
  static constexpr double kQuarterCos[4] = {1, 0, -1, 0}, kQuarterSin[4] = {0, 1, 0, -1};
  if (4 * i % n == 0) return u * kQuarterCos[4 * i / n] + v * kQuarterSin[4 * i / n];
  const double angle = kTwoPi * i / n;
  return u * std::cos(angle) + v * std::sin(angle);
}

// Adds the facet with its loop turned so that its normal points away from inside, the
// point the facet is seen from within the solid.
void addOutwardFacet(PolyMesh& m, std::vector<int> loop, const Point3d& inside, int surface) {
  Vector3d centroid;
  for (int i : loop) centroid += m.points[i] - inside;
  if (newellVector(m.points, loop).dot(centroid) < 0) std::reverse(loop.begin(), loop.end());
  m.addFace(std::move(loop), surface);
}

}  // namespace

Body Body::sphere(const Point3d& centre, double radius, int approximation) {
  if (approximation < 3 || !(radius > 0) || !std::isfinite(radius)) throw eInvalidInput;
  const int bands = std::max(2, (approximation + 1) / 2);
  const Vector3d z = Vector3d::kZDir, x = Vector3d::kXDir, y = Vector3d::kYDir;
  PolyMesh m;
  const int north = m.addPoint(centre + z * radius);
  std::vector<std::vector<int>> rings;
  for (int k = 1; k < bands; ++k) {
    const Vector3d meridian = onCircle(z, x, k, 2 * bands);  // the polar angle πk/bands
    std::vector<int> ring(approximation);
    for (int i = 0; i < approximation; ++i)
      ring[i] = m.addPoint(centre + onCircle(x, y, i, approximation) * (radius * meridian.x) + z * (radius * meridian.z));
    rings.push_back(std::move(ring));
  }
  const int south = m.addPoint(centre - z * radius);
  const int surface = newSurface();
  for (int i = 0; i < approximation; ++i) {
    const int k = (i + 1) % approximation;
    addOutwardFacet(m, {north, rings.front()[i], rings.front()[k]}, centre, surface);
    for (size_t b = 0; b + 1 < rings.size(); ++b)
      addOutwardFacet(m, {rings[b][i], rings[b + 1][i], rings[b + 1][k], rings[b][k]}, centre, surface);
    addOutwardFacet(m, {south, rings.back()[k], rings.back()[i]}, centre, surface);
  }
  return fromMesh(m);
}

Body Body::torus(const Line3d& axis, double majorRadius, double minorRadius, int approximationRing,
                 int approximationTube) {
  const Vector3d d = axis.direction.normalize();
  if (approximationRing < 3 || approximationTube < 3 || d.isZero(0) || !isFinite(d) || !isFinite(axis.point) ||
      !(minorRadius > 0) || !(majorRadius > minorRadius) || !std::isfinite(majorRadius))
    throw eInvalidInput;
  const Vector3d u = d.ringStart();
  const Vector3d v = d.cross(u);
  PolyMesh m;
  const size_t facets = static_cast<size_t>(approximationRing) * approximationTube;
  m.reserve(facets, facets);
  std::vector<Point3d> tubeCentres;
  for (int i = 0; i < approximationRing; ++i) {
    const Vector3d radial = onCircle(u, v, i, approximationRing);
    tubeCentres.push_back(axis.point + radial * majorRadius);
    for (int j = 0; j < approximationTube; ++j)
      m.addPoint(tubeCentres.back() + onCircle(radial, d, j, approximationTube) * minorRadius);
  }
  const int surface = newSurface();
  auto at = [&](int i, int j) { return (i % approximationRing) * approximationTube + j % approximationTube; };
  for (int i = 0; i < approximationRing; ++i) {
    // Seen from the tube's centre line between the two rings.
    const Point3d inside = tubeCentres[i] + (tubeCentres[(i + 1) % approximationRing] - tubeCentres[i]) * 0.5;
    for (int j = 0; j < approximationTube; ++j)
      addOutwardFacet(m, {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)}, inside, surface);
  }
  return fromMesh(m);
}

}  // namespace AModeler
