/*
 * Cuts a planar loop of n points into n - 2 triangles, given as indices into the loop and keeping
 * its direction. The points are projected onto two axes across the normal, then convex corners
 * that hold no other point are cut off one by one until three remain. The loop has to run
 * counter-clockwise seen from the tip of the normal, or its corners count as reflex.
 */
#include "modeler/EarClipper.h"

#include <cmath>

namespace AModeler {
namespace {

struct P2 {
  double x, y;
};

// Twice the signed area of abc, positive for a left turn: (0,0), (1,0), (0,1) gives 1.
double cross(const P2& a, const P2& b, const P2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool sameSpot(const P2& a, const P2& b, double tol) {
  return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol;
}

// Inside or on the triangle, but not at one of its corners.
bool inTriangle(const P2& p, const P2& a, const P2& b, const P2& c, double tol) {
  // A loop may pass one spot twice; the second visit would otherwise block the ear there.
  if (sameSpot(p, a, tol) || sameSpot(p, b, tol) || sameSpot(p, c, tol)) return false;
  const double area = tol * tol;
  return cross(a, b, p) >= -area && cross(b, c, p) >= -area && cross(c, a, p) >= -area;
}

}  // namespace

std::vector<std::array<int, 3>> clipEars(const std::vector<Point3d>& loop, const Vector3d& normal) {
  std::vector<std::array<int, 3>> out;
  const int n = static_cast<int>(loop.size());
  if (n < 3) return out;
  out.reserve(n - 2);
  if (n == 3) {
    out.push_back({0, 1, 2});
    return out;
  }
  const Vector3d w = normal.normalize();
  const Vector3d u = w.ringStart();
  const Vector3d v = w.cross(u);
  std::vector<P2> p(n);
  double size = 0;
  for (int i = 0; i < n; ++i) {
    const Vector3d q = loop[i] - loop[0];
    p[i] = {q.dot(u), q.dot(v)};
    size = std::fmax(size, std::fmax(std::fabs(p[i].x), std::fabs(p[i].y)));
  }
  const double tol = 1e-12 * (size + 1);
  std::vector<int> idx(n);
  for (int i = 0; i < n; ++i) idx[i] = i;

  auto isEar = [&](int k) {
    const int m = static_cast<int>(idx.size());
    const int a = idx[(k + m - 1) % m], b = idx[k], c = idx[(k + 1) % m];
    // The cross product is an area, so the length tolerance is scaled by size; straight and reflex
    // corners fail.
    if (cross(p[a], p[b], p[c]) <= tol * size) return false;
    for (int j = 0; j < m; ++j) {
      const int q = idx[j];
      if (q == a || q == b || q == c) continue;
      if (inTriangle(p[q], p[a], p[b], p[c], tol)) return false;
    }
    return true;
  };

  int k = 0, misses = 0;
  // A square cuts {3, 0, 1} first and leaves {1, 2, 3}.
  while (idx.size() > 3) {
    const int m = static_cast<int>(idx.size());
    if (k >= m) k = 0;
    if (isEar(k) || misses > m) {
      // After a full round without an ear (a degenerate remainder) the vertex is cut
      // anyway, so the loop always ends.
      out.push_back({idx[(k + m - 1) % m], idx[k], idx[(k + 1) % m]});
      idx.erase(idx.begin() + k);
      misses = 0;
      // Back to the preceding corner, whose angle the cut has changed.
      if (k > 0) --k;
    } else {
      ++k;
      ++misses;
    }
  }
  out.push_back({idx[0], idx[1], idx[2]});
  return out;
}

}  // namespace AModeler
