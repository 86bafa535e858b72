// The one source file that includes CGAL (it is heavy to compile): corefinement-based
// Booleans with a visitor that carries each triangle's source face through every split
// and copy, the exact volume, interference and the convex hull.
#include "modeler/BooleanKernel.h"

#include <CGAL/Box_intersection_d/Box_d.h>

// Corefinement sorts the bounding boxes of faces and edges and ranks boxes of equal
// bounds by their address in memory, so which intersections it meets first (and with
// that how it splits the faces) would follow the heap layout. Boxes here rank by the
// order they are made in instead (the counter of CGAL's explicit ids), which the
// meshes' own order fixes: every result is the same wherever the bodies live. Only
// this file includes CGAL, so no other part of the program sees another definition.
namespace CGAL::Box_intersection_d {
template <>
class Box_d<double, 3, ID_FROM_BOX_ADDRESS> : public Box_d<double, 3, ID_EXPLICIT> {
 public:
  using Box_d<double, 3, ID_EXPLICIT>::Box_d;
  Box_d() = default;
};
}  // namespace CGAL::Box_intersection_d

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
#include <map>
#include <memory>

namespace AModeler {
namespace {

using Exact = CGAL::Exact_predicates_exact_constructions_kernel;
using Mesh = CGAL::Surface_mesh<Exact::Point_3>;
using FaceIndex = Mesh::Face_index;
using SourceMap = Mesh::Property_map<FaceIndex, int>;
namespace PMP = CGAL::Polygon_mesh_processing;

struct SourcedMesh {
  Mesh mesh;
  SourceMap source;
};

void load(const TriangleSoup& s, SourcedMesh& out) {
  Mesh& m = out.mesh;
  m.reserve(s.points.size(), s.triangles.size() * 3 / 2, s.triangles.size());
  out.source = m.add_property_map<FaceIndex, int>("f:source", -1).first;
  std::vector<Mesh::Vertex_index> v;
  v.reserve(s.points.size());
  for (const Point3d& p : s.points) v.push_back(m.add_vertex(Exact::Point_3(p.x, p.y, p.z)));
  for (size_t i = 0; i < s.triangles.size(); ++i) {
    const auto& t = s.triangles[i];
    const FaceIndex f = m.add_face(v[t[0]], v[t[1]], v[t[2]]);
    if (f == Mesh::null_face()) throw eInvalidBody;  // not a 2-manifold
    out.source[f] = s.source[i];
  }
  if (!CGAL::is_closed(m)) throw eInvalidBody;
}

// Vertices of an exact result that lie closer together than doubles can tell apart (a
// point constructed where an edge passes within rounding of an input vertex) would come
// out as one point twice, a zero-length edge that the next Boolean refuses as a
// self-intersection. Collapsing the edge between them changes nothing a double can show.
void weldUnresolvable(Mesh& m) {
  std::map<std::array<double, 3>, Mesh::Vertex_index> at;
  std::vector<Mesh::Vertex_index> all(m.vertices().begin(), m.vertices().end());
  for (Mesh::Vertex_index v : all) {
    if (m.is_removed(v)) continue;
    const auto& p = m.point(v);
    const std::array<double, 3> key{CGAL::to_double(p.x()), CGAL::to_double(p.y()), CGAL::to_double(p.z())};
    const auto [it, fresh] = at.emplace(key, v);
    if (fresh) continue;
    const auto [h, joined] = CGAL::halfedge(it->second, v, m);
    if (!joined || !CGAL::Euler::does_satisfy_link_condition(m.edge(h), m)) continue;
    it->second = CGAL::Euler::collapse_edge(m.edge(h), m);
  }
}

TriangleSoup unload(SourcedMesh& sm) {
  Mesh& m = sm.mesh;
  weldUnresolvable(m);
  m.collect_garbage();
  TriangleSoup s;
  s.points.reserve(m.number_of_vertices());
  for (auto v : m.vertices()) {
    const auto& p = m.point(v);
    s.points.emplace_back(CGAL::to_double(p.x()), CGAL::to_double(p.y()), CGAL::to_double(p.z()));
  }
  s.triangles.reserve(m.number_of_faces());
  s.source.reserve(m.number_of_faces());
  for (auto f : m.faces()) {
    std::array<int, 3> t{};
    int k = 0;
    for (auto v : CGAL::vertices_around_face(m.halfedge(f), m)) {
      if (k < 3) t[k] = static_cast<int>(v.idx());
      ++k;
    }
    // A face on a vertex that is no longer in the mesh (seen after the welding's
    // collapses) would index past the points: such a result is refused, not handed on.
    if (k != 3 || !std::all_of(t.begin(), t.end(), [&](int i) { return i < static_cast<int>(s.points.size()); }))
      throw eBooleanFailed;
    s.triangles.push_back(t);
    s.source.push_back(sm.source[f]);
  }
  return s;
}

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
  for (const Point3d& p : points) in.emplace_back(p.x, p.y, p.z);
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
