// One of the two source files that include CGAL (it is heavy to compile): corefinement-
// based Booleans with a visitor that carries each triangle's source face through every
// split and copy, the exact volume, interference and the convex hull. (The Nef path for
// what corefinement refuses is in NefBoolean.cpp.)
#include "modeler/ExactMesh.h"

#include "modeler/BooleanKernel.h"
#include "modeler/PolyMesh.h"

#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/intersection.h>
#include <CGAL/Polygon_mesh_processing/measure.h>
#include <CGAL/Surface_mesh.h>
#include <CGAL/boost/graph/Euler_operations.h>
#include <CGAL/boost/graph/helpers.h>
#include <CGAL/convex_hull_3.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

namespace AModeler {
namespace {

namespace PMP = CGAL::Polygon_mesh_processing;

}  // namespace

void load(const TriangleSoup& s, SourcedMesh& out) {
  Mesh& m = out.mesh;
  m.reserve(s.points.size(), s.triangles.size() * 3 / 2, s.triangles.size());
  out.source = m.add_property_map<FaceIndex, int>("f:source", -1).first;
  std::vector<Mesh::Vertex_index> v;
  v.reserve(s.points.size());
  if (s.start) {
    for (const Exact::Point_3& p : s.start->points) v.push_back(m.add_vertex(p));
  } else {
    // The exact numbers cannot hold a NaN or an infinity (GMP stops the process with
    // SIGFPE on one): such a point is no body.
    for (const Point3d& p : s.points) {
      if (!isFinite(p)) throw eInvalidBody;
      v.push_back(m.add_vertex(Exact::Point_3(p.x, p.y, p.z)));
    }
  }
  for (size_t i = 0; i < s.triangles.size(); ++i) {
    const auto& t = s.triangles[i];
    const FaceIndex f = m.add_face(v[t[0]], v[t[1]], v[t[2]]);
    if (f == Mesh::null_face()) throw eInvalidBody;  // not a 2-manifold
    out.source[f] = s.source[i];
  }
  if (!CGAL::is_closed(m)) throw eInvalidBody;
}

namespace {

// The point on the grid of 2^-160 next to `p` towards zero: a point that keeps what the
// Boolean made to far beyond any size a product has, on numbers that stay short. The
// exact coordinates of constructed points grow with each construction, so points kept
// from one Boolean to the next would grow without bound.
Exact::Point_3 onFineGrid(const Exact::Point_3& p) {
  using Rational = Exact::FT::ET;
  using Integer = decltype(boost::multiprecision::numerator(std::declval<Rational>()));
  static constexpr unsigned kBits = 160;
  auto snap = [](const Exact::FT& c) {
    const Rational& q = CGAL::exact(c);
    const Integer scaled = (boost::multiprecision::numerator(q) << kBits) / boost::multiprecision::denominator(q);
    return Exact::FT(Rational(scaled, Integer(1) << kBits));
  };
  return Exact::Point_3(snap(p.x()), snap(p.y()), snap(p.z()));
}

// The work of crossingCornersExact; where `near` is given, only triangles with a corner it
// marks are checked against each other.
std::shared_ptr<const ExactPoints> cornersExact(const TriangleSoup& soup, const std::vector<char>* near) {
  const std::shared_ptr<const ExactPoints> exact = exactPointsOf(soup);
  if (!exact) return nullptr;
  using Fast = CGAL::Exact_predicates_inexact_constructions_kernel;
  using FastMesh = CGAL::Surface_mesh<Fast::Point_3>;
  FastMesh rounded;
  rounded.reserve(soup.points.size(), soup.triangles.size() * 3 / 2, soup.triangles.size());
  for (const Point3d& p : soup.points) rounded.add_vertex(Fast::Point_3(p.x, p.y, p.z));
  std::vector<FastMesh::Face_index> checked;
  for (const auto& t : soup.triangles) {
    const FastMesh::Face_index f =
        rounded.add_face(FastMesh::Vertex_index(t[0]), FastMesh::Vertex_index(t[1]), FastMesh::Vertex_index(t[2]));
    if (f == rounded.null_face()) return nullptr;
    if (near && ((*near)[t[0]] || (*near)[t[1]] || (*near)[t[2]])) checked.push_back(f);
  }
  std::vector<std::pair<FastMesh::Face_index, FastMesh::Face_index>> crossing;
  if (near)
    PMP::self_intersections(checked, rounded, std::back_inserter(crossing));
  else
    PMP::self_intersections(rounded, std::back_inserter(crossing));
  if (crossing.empty()) return nullptr;
  auto start = std::make_shared<ExactPoints>();
  start->points.reserve(soup.points.size());
  for (const Point3d& p : soup.points) start->points.emplace_back(p.x, p.y, p.z);
  for (const auto& [f, g] : crossing)
    for (FastMesh::Face_index face : {f, g})
      for (auto v : CGAL::vertices_around_face(rounded.halfedge(face), rounded))
        start->points[v.idx()] = onFineGrid(exact->points[v.idx()]);
  return start;
}

}  // namespace

std::shared_ptr<const ExactPoints> crossingCornersExact(const TriangleSoup& soup) { return cornersExact(soup, nullptr); }

TriangleSoup unload(SourcedMesh& sm) {
  Mesh& m = sm.mesh;
  m.collect_garbage();
  // The kernel lists its result's points and triangles in an order that follows where
  // its own records lie in memory (ties it breaks by address), so two runs of one Boolean
  // can give one mesh in two orders, and every later Boolean on it (and the faces made of
  // it) would follow that order. The result goes out in an order of its own instead: the
  // points lexicographically by their exact coordinates, each triangle from its smallest
  // point, the triangles in the order of their points.
  std::vector<Mesh::Vertex_index> byPlace(m.vertices().begin(), m.vertices().end());
  std::sort(byPlace.begin(), byPlace.end(), [&](Mesh::Vertex_index a, Mesh::Vertex_index b) {
    const CGAL::Comparison_result c = CGAL::compare_xyz(m.point(a), m.point(b));
    return c == CGAL::SMALLER || (c == CGAL::EQUAL && a < b);
  });
  std::vector<int> place(m.number_of_vertices());
  for (size_t i = 0; i < byPlace.size(); ++i) place[byPlace[i].idx()] = static_cast<int>(i);
  TriangleSoup s;
  auto exact = std::make_shared<ExactPoints>();
  s.points.reserve(byPlace.size());
  exact->points.reserve(byPlace.size());
  // Only a triangle with a corner that rounding moved can come to cross another, and in
  // practice the one it crosses is a neighbour: the result starts the next Boolean from
  // the corners that cross among the triangles about the moved points. (The kernel refuses
  // crossings found further off, and then every triangle is checked.) A coordinate that
  // rounds to itself has a point interval once rounded, so `moved` is read after it.
  std::vector<char> moved(byPlace.size(), 0), near(byPlace.size(), 0);
  bool anyMoved = false;
  for (size_t i = 0; i < byPlace.size(); ++i) {
    const auto& p = m.point(byPlace[i]);
    s.points.emplace_back(CGAL::to_double(p.x()), CGAL::to_double(p.y()), CGAL::to_double(p.z()));
    exact->points.push_back(p);
    const auto x = CGAL::to_interval(p.x()), y = CGAL::to_interval(p.y()), z = CGAL::to_interval(p.z());
    moved[i] = x.first != x.second || y.first != y.second || z.first != z.second;
    anyMoved = anyMoved || moved[i];
  }
  s.exact = std::move(exact);
  struct Sourced {
    std::array<int, 3> corners;
    int source;
    bool operator<(const Sourced& o) const { return std::tie(corners, source) < std::tie(o.corners, o.source); }
  };
  std::vector<Sourced> triangles;
  triangles.reserve(m.number_of_faces());
  for (auto f : m.faces()) {
    std::array<int, 3> t{};
    int k = 0;
    for (auto v : CGAL::vertices_around_face(m.halfedge(f), m)) {
      if (k < 3) t[k] = place[v.idx()];
      ++k;
    }
    if (k != 3) throw eBooleanFailed;
    std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
    triangles.push_back({t, sm.source[f]});
  }
  std::sort(triangles.begin(), triangles.end());
  s.triangles.reserve(triangles.size());
  s.source.reserve(triangles.size());
  for (const Sourced& t : triangles) {
    s.triangles.push_back(t.corners);
    s.source.push_back(t.source);
  }
  if (!anyMoved) return s;
  for (const auto& t : s.triangles)
    if (moved[t[0]] || moved[t[1]] || moved[t[2]]) near[t[0]] = near[t[1]] = near[t[2]] = 1;
  s.start = cornersExact(s, &near);
  return s;
}

namespace {

// Shared by the visitor's copies (CGAL passes visitors by value).
struct Tracking {
  SourcedMesh* a;
  SourcedMesh* b;
  int pending = -1;
  SourceMap& of(const Mesh& tm) { return &tm == &a->mesh ? a->source : b->source; }
};

struct SourceVisitor : PMP::Corefinement::Default_visitor<Mesh> {
  std::shared_ptr<Tracking> t;
  void before_subface_creations(FaceIndex f, Mesh& tm) { t->pending = t->of(tm)[f]; }
  void after_subface_created(FaceIndex f, Mesh& tm) { t->of(tm)[f] = t->pending; }
  void after_face_copy(FaceIndex from, const Mesh& tmFrom, FaceIndex to, Mesh& tmTo) {
    t->of(tmTo)[to] = t->of(tmFrom)[from];
  }
};

}  // namespace

TriangleSoup booleanOf(const TriangleSoup& a, const TriangleSoup& b, BooleanOp op) {
  SourcedMesh ma, mb;
  load(a, ma);
  load(b, mb);
  SourceVisitor visitor;
  visitor.t = std::make_shared<Tracking>();
  visitor.t->a = &ma;
  visitor.t->b = &mb;
  bool ok = false;
  try {
    const auto params = CGAL::parameters::visitor(visitor).throw_on_self_intersection(true);
    switch (op) {
      case BooleanOp::kUnion:
        ok = PMP::corefine_and_compute_union(ma.mesh, mb.mesh, ma.mesh, params);
        break;
      case BooleanOp::kDifference:
        ok = PMP::corefine_and_compute_difference(ma.mesh, mb.mesh, ma.mesh, params);
        break;
      case BooleanOp::kIntersection:
        ok = PMP::corefine_and_compute_intersection(ma.mesh, mb.mesh, ma.mesh, params);
        break;
    }
  } catch (...) {
    throw eBooleanFailed;
  }
  if (!ok) throw eBooleanFailed;
  return unload(ma);
}

void transformSoup(TriangleSoup& soup, const Transf3d& t) {
  for (Point3d& p : soup.points) p = t * p;
  if (t.determinant() < 0)
    for (auto& tri : soup.triangles) std::swap(tri[1], tri[2]);
  if (!soup.exact) return;
  soup.exactMoves.push_back(t);
  // The moved points round otherwise: which triangles cross is found again when a Boolean
  // refuses the rounded ones.
  soup.start = nullptr;
}

std::shared_ptr<const ExactPoints> exactPointsOf(const TriangleSoup& soup) {
  if (!soup.exact || soup.exactMoves.empty()) return soup.exact;
  auto moved = std::make_shared<ExactPoints>(*soup.exact);
  for (const Transf3d& t : soup.exactMoves) {
    const auto& m = t.m;
    const Exact::Aff_transformation_3 map(m[0][0], m[0][1], m[0][2], m[0][3], m[1][0], m[1][1], m[1][2], m[1][3],
                                          m[2][0], m[2][1], m[2][2], m[2][3]);
    for (Exact::Point_3& p : moved->points) p = map.transform(p);
  }
  return moved;
}

double exactVolumeOf(const TriangleSoup& soup) {
  SourcedMesh m;
  load(soup, m);
  return CGAL::to_double(PMP::volume(m.mesh));
}

Interference interferenceOf(const TriangleSoup& a, const TriangleSoup& b) {
  SourcedMesh ma, mb;
  load(a, ma);
  load(b, mb);
  try {
    if (!PMP::do_intersect(ma.mesh, mb.mesh, CGAL::parameters::do_overlap_test_of_bounded_sides(true),
                           CGAL::parameters::do_overlap_test_of_bounded_sides(true)))
      return kApart;
    Mesh common;
    // Bodies that only touch leave no volume in common (or no manifold common part). A
    // self-intersecting operand is refused, as in the Booleans: corefinement assumes none.
    if (!PMP::corefine_and_compute_intersection(ma.mesh, mb.mesh, common,
                                                CGAL::parameters::throw_on_self_intersection(true)))
      return kTouching;
    return PMP::volume(common) > 0 ? kOverlapping : kTouching;
  } catch (...) {
    throw eBooleanFailed;
  }
}

TriangleSoup convexHullOf(const std::vector<Point3d>& points) {
  using Fast = CGAL::Exact_predicates_inexact_constructions_kernel;
  using HullMesh = CGAL::Surface_mesh<Fast::Point_3>;
  std::vector<Fast::Point_3> in;
  in.reserve(points.size());
  for (const Point3d& p : points) {
    if (!isFinite(p)) throw eInvalidInput;
    in.emplace_back(p.x, p.y, p.z);
  }
  if (in.size() < 4) throw eInvalidInput;
  HullMesh hull;
  CGAL::convex_hull_3(in.begin(), in.end(), hull);
  if (hull.number_of_faces() < 4 || !CGAL::is_closed(hull)) throw eInvalidInput;  // flat input
  TriangleSoup s;
  for (auto v : hull.vertices()) {
    const auto& p = hull.point(v);
    s.points.emplace_back(p.x(), p.y(), p.z());
  }
  for (auto f : hull.faces()) {
    std::array<int, 3> t{};
    int k = 0;
    for (auto v : CGAL::vertices_around_face(hull.halfedge(f), hull))
      if (k < 3) t[k++] = static_cast<int>(v.idx());
    s.triangles.push_back(t);
    s.source.push_back(-1);
  }
  return s;
}

}  // namespace AModeler
