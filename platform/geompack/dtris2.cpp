#include "geompack/dtris2.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace geompack {
namespace {

// The relative tolerance of every decision: 100 machine epsilons.
constexpr double kTol = 100.0 * std::numeric_limits<double>::epsilon();

struct Point {
  double x;
  double y;
};

// True when a and b differ by at most the tolerance relative to their magnitude.
bool NearlyEqual(double a, double b) {
  return std::fabs(a - b) <= kTol * (std::max(std::fabs(a), std::fabs(b)) + 1.0);
}

// Which side of the directed line a->b the point p lies on: +1 left, -1 right, 0 on the
// line within the tolerance. The tolerance is relative to the lengths involved, so the
// answer does not change when all coordinates are scaled.
int Side(const Point& a, const Point& b, const Point& p) {
  const double ux = b.x - a.x, uy = b.y - a.y;
  const double vx = p.x - a.x, vy = p.y - a.y;
  const double cross = ux * vy - uy * vx;
  const double scale = std::hypot(ux, uy) * std::max(std::hypot(vx, vy), std::hypot(ux, uy));
  if (cross > kTol * scale) return 1;
  if (cross < -kTol * scale) return -1;
  return 0;
}

// True when the diagonal x-y of the quadrilateral with apexes p (left of x->y) and d
// (right of it) should give way to the diagonal p-d: the two angles facing x-y add up to
// more than pi beyond the tolerance, i.e. d lies strictly inside the circle through x, y
// and p. The sum is judged by the sign of its sine, sin(P + D) = sinP cosD + cosP sinD,
// each factor scaled by the lengths of the sides at its apex.
bool OtherDiagonalIsBetter(const Point& x, const Point& y, const Point& p, const Point& d) {
  const auto apex = [](const Point& c, const Point& a, const Point& b, double& cosTerm,
                       double& sinTerm, double& scale) {
    const double ax = a.x - c.x, ay = a.y - c.y;
    const double bx = b.x - c.x, by = b.y - c.y;
    cosTerm = ax * bx + ay * by;
    sinTerm = std::fabs(ax * by - ay * bx);
    scale = (std::fabs(ax) + std::fabs(ay)) * (std::fabs(bx) + std::fabs(by));
  };
  double cosP, sinP, scaleP, cosD, sinD, scaleD;
  apex(p, x, y, cosP, sinP, scaleP);
  apex(d, x, y, cosD, sinD, scaleD);
  const double s = sinP * cosD + cosP * sinD;
  return s < -kTol * scaleP * scaleD;
}

// The triangulation under construction. Vertices are the callers' point positions
// (0-based); triangles are counter-clockwise, and edge i runs from corner i to corner
// i + 1. Hull edges run counter-clockwise round the triangulation.
class Triangulator {
 public:
  explicit Triangulator(std::vector<Point> points)
      : pts_(std::move(points)), next_(pts_.size(), -1), prev_(pts_.size(), -1),
        hullEdge_(pts_.size(), {-1, -1}) {}

  int Run();

  const std::vector<std::array<int, 3>>& Vertices() const { return vert_; }
  const std::vector<std::array<int, 3>>& Neighbours() const { return nabe_; }

 private:
  // A triangle and one of its edges.
  struct EdgeRef {
    int tri;
    int edge;
  };

  int AddTriangle(int a, int b, int c) {
    vert_.push_back({a, b, c});
    nabe_.push_back({-1, -1, -1});
    return static_cast<int>(vert_.size()) - 1;
  }
  bool SeesHullEdge(int from, const Point& p) const {
    return Side(pts_[from], pts_[next_[from]], p) < 0;
  }
  // Points the neighbour entry of triangle w that named `from` at `to`.
  void Relink(int w, int from, int to) {
    if (w < 0) return;
    for (int& n : nabe_[w]) {
      if (n == from) {
        n = to;
        return;
      }
    }
  }
  bool StartFan(const std::vector<int>& order, std::size_t& inserted);
  bool Insert(int p, int last);
  void Legalise(std::vector<int>& stack, int p);

  std::vector<Point> pts_;
  std::vector<std::array<int, 3>> vert_;
  std::vector<std::array<int, 3>> nabe_;
  std::vector<int> next_;  // hull successor of a hull vertex
  std::vector<int> prev_;  // hull predecessor of a hull vertex
  std::vector<EdgeRef> hullEdge_;  // the triangle edge of hull edge v -> next_[v]
};

// Sorts the points, refuses coincident and collinear sets, then inserts the points one
// by one. Each new point lies outside the hull of the earlier ones (it is the greatest in
// x-then-y order), so it only ever joins hull edges it can see.
int Triangulator::Run() {
  std::vector<int> order(pts_.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [this](int a, int b) {
    return pts_[a].x < pts_[b].x || (pts_[a].x == pts_[b].x && pts_[a].y < pts_[b].y);
  });
  // Points that coincide within the tolerance have x values within it, so they sit close
  // together in x order: scanning forward from each point while x stays close finds
  // every such pair, not only neighbouring ones.
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Point& a = pts_[order[i]];
    for (std::size_t j = i + 1; j < order.size() && NearlyEqual(a.x, pts_[order[j]].x); ++j) {
      if (NearlyEqual(a.y, pts_[order[j]].y)) return kDtris2CoincidentPoints;
    }
  }
  std::size_t inserted = 0;
  if (!StartFan(order, inserted)) return kDtris2CollinearPoints;
  for (std::size_t k = inserted; k < order.size(); ++k) {
    if (!Insert(order[k], order[k - 1])) return kDtris2NoVisibleEdge;
  }
  return kDtris2Ok;
}

// The first points in order that lie on one line, joined to the first point off it. This
// fan is the only triangulation of those points, so no edge needs testing.
bool Triangulator::StartFan(const std::vector<int>& order, std::size_t& inserted) {
  const Point& a = pts_[order[0]];
  const Point& b = pts_[order[1]];
  std::size_t m = 2;
  int side = 0;
  for (; m < order.size(); ++m) {
    side = Side(a, b, pts_[order[m]]);
    if (side != 0) break;
  }
  if (side == 0) return false;
  const int apex = order[m];
  int before = -1;
  for (std::size_t i = 0; i + 1 < m; ++i) {
    const int u = order[i], v = order[i + 1];
    const int t = side > 0 ? AddTriangle(u, v, apex) : AddTriangle(v, u, apex);
    // The edge to the apex shared with the previous triangle of the fan.
    if (before >= 0) {
      const int shared = side > 0 ? 2 : 1;
      nabe_[t][shared] = before;
      nabe_[before][side > 0 ? 1 : 2] = t;
    }
    before = t;
  }
  // The hull, counter-clockwise: along the line then to the apex when the apex lies to
  // the left, else the other way round.
  for (std::size_t i = 0; i + 1 < m; ++i) {
    const int u = order[i], v = order[i + 1];
    const int t = static_cast<int>(i);
    if (side > 0) {
      next_[u] = v, prev_[v] = u, hullEdge_[u] = {t, 0};
    } else {
      next_[v] = u, prev_[u] = v, hullEdge_[v] = {t, 0};
    }
  }
  const int first = order[0], last = order[m - 1];
  const int firstTri = 0, lastTri = static_cast<int>(m) - 2;
  if (side > 0) {
    next_[last] = apex, prev_[apex] = last, hullEdge_[last] = {lastTri, 1};
    next_[apex] = first, prev_[first] = apex, hullEdge_[apex] = {firstTri, 2};
  } else {
    next_[first] = apex, prev_[apex] = first, hullEdge_[first] = {firstTri, 1};
    next_[apex] = last, prev_[last] = apex, hullEdge_[apex] = {lastTri, 2};
  }
  inserted = m + 1;
  return true;
}

// Joins point p to the chain of hull edges it sees, starting the search at the previous
// point (always a hull vertex next to what p sees), then restores the Delaunay property.
bool Triangulator::Insert(int p, int last) {
  const Point& pt = pts_[p];
  int start = -1;
  if (SeesHullEdge(last, pt)) {
    start = last;
  } else if (SeesHullEdge(prev_[last], pt)) {
    start = prev_[last];
  } else {
    for (int v = next_[last]; v != last; v = next_[v]) {
      if (SeesHullEdge(v, pt)) {
        start = v;
        break;
      }
    }
    if (start < 0) return false;
  }
  int a = start, b = next_[start];
  while (prev_[a] != b && SeesHullEdge(prev_[a], pt)) a = prev_[a];
  while (next_[b] != a && SeesHullEdge(b, pt)) b = next_[b];

  std::vector<int> stack;
  int before = -1;
  for (int v = a; v != b;) {
    const int w = next_[v];
    const EdgeRef old = hullEdge_[v];
    const int t = AddTriangle(w, v, p);
    nabe_[t][0] = old.tri;
    nabe_[old.tri][old.edge] = t;
    if (before >= 0) {
      nabe_[t][1] = before;
      nabe_[before][2] = t;
    }
    stack.push_back(t);
    before = t;
    v = w;
  }
  hullEdge_[a] = {stack.front(), 1};
  hullEdge_[p] = {stack.back(), 2};
  next_[a] = p, prev_[p] = a;
  next_[p] = b, prev_[b] = p;
  Legalise(stack, p);
  return true;
}

// Lawson's edge swaps round the new point. Every triangle on the stack has p as corner 2,
// so edge 0 is the one facing p; both triangles made by a swap keep that form.
void Triangulator::Legalise(std::vector<int>& stack, int p) {
  while (!stack.empty()) {
    const int t = stack.back();
    stack.pop_back();
    const int u = nabe_[t][0];
    if (u < 0) continue;
    const int x = vert_[t][0], y = vert_[t][1];
    int f = 0;
    while (!(vert_[u][f] == y && vert_[u][(f + 1) % 3] == x)) ++f;
    const int d = vert_[u][(f + 2) % 3];
    if (!OtherDiagonalIsBetter(pts_[x], pts_[y], pts_[p], pts_[d])) continue;

    const int nXD = nabe_[u][(f + 1) % 3];
    const int nDY = nabe_[u][(f + 2) % 3];
    const int nYP = nabe_[t][1];
    const int nPX = nabe_[t][2];
    vert_[t] = {x, d, p};
    nabe_[t] = {nXD, u, nPX};
    vert_[u] = {d, y, p};
    nabe_[u] = {nDY, nYP, t};
    Relink(nXD, u, t);
    Relink(nYP, t, u);
    if (nXD < 0) hullEdge_[x] = {t, 0};
    if (nDY < 0) hullEdge_[d] = {u, 0};
    if (nYP < 0) hullEdge_[y] = {u, 1};
    if (nPX < 0) hullEdge_[p] = {t, 2};
    stack.push_back(t);
    stack.push_back(u);
  }
}

}  // namespace

int dtris2(int point_num, int base, std::span<const double> point_xy, int& tri_num,
           std::span<int> tri_vert, std::span<int> tri_nabe) {
  tri_num = 0;
  if (point_num < 3 || (base != 0 && base != 1) ||
      point_xy.size() < 2 * static_cast<std::size_t>(point_num)) {
    return kDtris2BadInput;
  }
  std::vector<Point> points(static_cast<std::size_t>(point_num));
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i] = {point_xy[2 * i], point_xy[2 * i + 1]};
    if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return kDtris2BadInput;
  }
  Triangulator triangulation(std::move(points));
  if (const int status = triangulation.Run(); status != kDtris2Ok) return status;

  const auto& vert = triangulation.Vertices();
  const auto& nabe = triangulation.Neighbours();
  if (tri_vert.size() < 3 * vert.size() || tri_nabe.size() < 3 * vert.size()) {
    return kDtris2NoRoom;
  }
  for (std::size_t t = 0; t < vert.size(); ++t) {
    for (std::size_t i = 0; i < 3; ++i) {
      tri_vert[3 * t + i] = vert[t][i] + base;
      tri_nabe[3 * t + i] = nabe[t][i] < 0 ? -1 : nabe[t][i] + base;
    }
  }
  tri_num = static_cast<int>(vert.size());
  return kDtris2Ok;
}

}  // namespace geompack
