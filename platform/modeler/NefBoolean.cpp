// The second Boolean path, on CGAL's Nef polyhedra: what corefinement refuses (operands
// that share faces or touch along a face, coplanar overlaps, results that are non-manifold
// on the way) is exact and closed under regularised Booleans here. Nef polyhedra keep no
// face data, so each result triangle finds its source face again by its plane (and, where
// several operand faces share that plane, by the one that holds it). In its own file: Nef's
// headers are the heaviest to compile, and only this file pays for them.
#include "modeler/ExactMesh.h"

#include "modeler/PolyMesh.h"

#include <CGAL/Nef_polyhedron_3.h>
#include <CGAL/Polygon_mesh_processing/orient_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Polygon_mesh_processing/repair_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#include <CGAL/Polygon_mesh_processing/measure.h>
#include <CGAL/boost/graph/convert_nef_polyhedron_to_polygon_mesh.h>
#include <CGAL/boost/graph/helpers.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

namespace AModeler {
namespace {

using Nef = CGAL::Nef_polyhedron_3<Exact>;
namespace PMP = CGAL::Polygon_mesh_processing;

std::atomic<long> nefBooleans{0};

// An operand face as the result can hold it: its plane facing out of the result (turned
// for a subtracted operand) and its triangles.
struct SourceFace {
  int source = -1;
  Exact::Plane_3 plane;
  std::vector<Exact::Triangle_3> triangles;
};

// The operand as a closed mesh for the Nef polyhedron, and its faces as the result can
// hold them (turned for a subtracted operand). Its points as exactly as the soup knows
// them; points at one place are one point and triangles without area go (a body's faces
// keep slivers thinner than rounding apart by edges of no length, and the kernel's own
// triangles can hold flat ones): what is left must be a closed surface that does not
// cross itself, or the operand is invalid input.
Mesh operandMesh(const TriangleSoup& soup, bool turned, std::vector<SourceFace>& faces) {
  std::vector<Exact::Point_3> points;
  points.reserve(soup.points.size());
  if (soup.start) {
    points = soup.start->points;
  } else {
    for (const Point3d& p : soup.points) {
      if (!isFinite(p)) throw eInvalidBody;
      points.emplace_back(p.x, p.y, p.z);
    }
  }
  // The triangles of one source face need not share one plane exactly (the kernel's
  // points are rounded onto its grid), so a source keeps a face for each plane its
  // triangles lie in.
  std::vector<std::vector<int>> faceOf;  // source -> indices in faces
  std::vector<std::vector<std::size_t>> polygons;
  polygons.reserve(soup.triangles.size());
  for (size_t i = 0; i < soup.triangles.size(); ++i) {
    const auto& t = soup.triangles[i];
    const Exact::Point_3 &p = points[t[0]], &q = points[t[1]], &r = points[t[2]];
    if (CGAL::collinear(p, q, r)) continue;
    polygons.push_back({static_cast<std::size_t>(t[0]), static_cast<std::size_t>(t[1]), static_cast<std::size_t>(t[2])});
    const int source = soup.source[i];
    const size_t slot = static_cast<size_t>(source + 1);
    if (faceOf.size() <= slot) faceOf.resize(slot + 1);
    const Exact::Plane_3 plane = turned ? Exact::Plane_3(p, r, q) : Exact::Plane_3(p, q, r);
    const auto same = std::find_if(faceOf[slot].begin(), faceOf[slot].end(), [&](int k) {
      const Exact::Plane_3& h = faces[k].plane;
      return h.has_on(p) && h.has_on(q) && h.has_on(r) &&
             CGAL::is_positive(h.orthogonal_vector() * plane.orthogonal_vector());
    });
    int k = 0;
    if (same != faceOf[slot].end()) {
      k = *same;
    } else {
      k = static_cast<int>(faces.size());
      faceOf[slot].push_back(k);
      faces.push_back({source, plane, {}});
    }
    faces[k].triangles.emplace_back(p, q, r);
  }
  PMP::repair_polygon_soup(points, polygons);
  Mesh mesh;
  // Points shared by parts that touch along an edge get a twin each (the mesh then
  // counts as crossing itself below).
  static_cast<void>(PMP::orient_polygon_soup(points, polygons));
  PMP::polygon_soup_to_polygon_mesh(points, polygons, mesh);
  if (mesh.is_empty() || !CGAL::is_closed(mesh) || PMP::does_self_intersect(mesh)) throw eInvalidBody;
  if (!CGAL::is_positive(PMP::volume(mesh))) PMP::reverse_face_orientations(mesh);
  return mesh;
}

// The source of the result triangle: the operand face whose plane holds it facing the
// same way, of several such the one that holds its centroid.
int sourceOf(const std::array<Exact::Point_3, 3>& t, const std::vector<SourceFace>& faces) {
  const Exact::Vector_3 normal = CGAL::cross_product(t[1] - t[0], t[2] - t[0]);
  const Exact::Point_3 centroid = CGAL::centroid(t[0], t[1], t[2]);
  int first = -1;
  for (const SourceFace& f : faces) {
    if (!f.plane.has_on(t[0]) || !f.plane.has_on(t[1]) || !f.plane.has_on(t[2])) continue;
    if (!CGAL::is_positive(normal * f.plane.orthogonal_vector())) continue;
    if (first < 0) first = f.source;
    for (const Exact::Triangle_3& part : f.triangles)
      if (part.has_on(centroid)) return f.source;
  }
  if (first < 0) throw eBooleanFailed;
  return first;
}

// The result's triangles made manifold: where parts of one shell touch along an edge,
// more than two triangles share it, and each triangle is paired with the one next to it
// around the edge on its inner side (the solid between them); every point then gets a
// copy for each fan of corners that such pairs join, so that each edge has exactly its
// two triangles and the parts come apart along it. Edges whose triangles do not alternate
// in direction are left as they are (the checks after this refuse what they leave open).
void splitTouchingEdges(std::vector<Exact::Point_3>& points, std::vector<std::vector<std::size_t>>& polygons) {
  struct Side {
    std::size_t triangle;
    int corner;    // the corner of the edge's lower point in the triangle
    bool forward;  // the triangle runs the edge from its lower point to its higher one
  };
  std::map<std::pair<std::size_t, std::size_t>, std::vector<Side>> edges;
  for (std::size_t t = 0; t < polygons.size(); ++t) {
    if (polygons[t].size() != 3) return;
    for (int k = 0; k < 3; ++k) {
      const std::size_t u = polygons[t][k], v = polygons[t][(k + 1) % 3];
      edges[{std::min(u, v), std::max(u, v)}].push_back({t, u < v ? k : (k + 1) % 3, u < v});
    }
  }
  std::vector<std::size_t> parent(3 * polygons.size());
  std::iota(parent.begin(), parent.end(), std::size_t{0});
  auto find = [&](std::size_t c) {
    while (parent[c] != c) c = parent[c] = parent[parent[c]];
    return c;
  };
  auto join = [&](std::size_t a, std::size_t b) { parent[find(a)] = find(b); };
  auto cornerOf = [&](std::size_t t, std::size_t point) {
    for (std::size_t k = 0; k < 3; ++k)
      if (polygons[t][k] == point) return 3 * t + k;
    return 3 * t;
  };
  bool touching = false;
  for (auto& [edge, sides] : edges) {
    const std::size_t lo = edge.first, hi = edge.second;
    std::vector<std::pair<Side, Side>> pairs;
    if (sides.size() == 2) {
      if (sides[0].forward == sides[1].forward) continue;
      pairs.emplace_back(sides[0], sides[1]);
    } else {
      touching = true;
      // The sides in turn about the edge, each with the way its solid lies.
      const Exact::Point_3& a = points[lo];
      const Exact::Vector_3 axisExact = points[hi] - a;
      const Vector3d axis = Vector3d(CGAL::to_double(axisExact.x()), CGAL::to_double(axisExact.y()),
                                     CGAL::to_double(axisExact.z())).normalize();
      const Vector3d across = axis.ringStart().normalize();
      const Vector3d up = axis.cross(across);
      struct Turned {
        double angle;
        Side side;
      };
      std::vector<Turned> turned;
      for (const Side& side : sides) {
        std::size_t third = 0;
        for (std::size_t point : polygons[side.triangle])
          if (point != lo && point != hi) third = point;
        const Exact::Vector_3 w = points[third] - a;
        const Vector3d d(CGAL::to_double(w.x()), CGAL::to_double(w.y()), CGAL::to_double(w.z()));
        turned.push_back({std::atan2(d.dot(up), d.dot(across)), side});
      }
      std::sort(turned.begin(), turned.end(), [](const Turned& x, const Turned& y) { return x.angle < y.angle; });
      // A forward side (lo to hi) faces out towards larger angles, so its solid lies
      // towards smaller ones: it pairs with the side before it.
      bool alternate = turned.size() % 2 == 0;
      for (std::size_t i = 0; alternate && i < turned.size(); ++i)
        alternate = turned[i].side.forward != turned[(i + 1) % turned.size()].side.forward;
      if (!alternate) continue;
      for (std::size_t i = 0; i < turned.size(); ++i)
        if (turned[i].side.forward)
          pairs.emplace_back(turned[i].side, turned[(i + turned.size() - 1) % turned.size()].side);
    }
    for (const auto& [p, q] : pairs) {
      join(cornerOf(p.triangle, lo), cornerOf(q.triangle, lo));
      join(cornerOf(p.triangle, hi), cornerOf(q.triangle, hi));
    }
  }
  if (!touching) return;
  // Each fan of corners its own point.
  std::map<std::size_t, std::size_t> pointOfFan;
  std::vector<std::size_t> taken(points.size(), 0);
  for (std::size_t t = 0; t < polygons.size(); ++t) {
    for (std::size_t k = 0; k < 3; ++k) {
      const std::size_t point = polygons[t][k];
      const auto [slot, fresh] = pointOfFan.try_emplace(find(3 * t + k), point);
      if (fresh && taken[point]++ > 0) {
        slot->second = points.size();
        points.push_back(points[point]);
      }
      polygons[t][k] = slot->second;
    }
  }
}

// Whether every facet of the result is one the conversion to polygons can take: each of
// its cycles a ring of edges, not a loop without vertices, and its points spanning a
// plane. The conversion triangulates a facet in its plane and reads past its own work
// list on a facet whose points all lie on one line (a sliver of no area the operations
// left), where it would crash the process.
bool convertible(const Nef& nef) {
  for (auto f = nef.halffacets_begin(); f != nef.halffacets_end(); ++f) {
    const Exact::Point_3* first = nullptr;
    const Exact::Point_3* second = nullptr;
    bool spans = false;
    for (auto cycle = f->facet_cycles_begin(); cycle != f->facet_cycles_end(); ++cycle) {
      if (!cycle.is_shalfedge()) return false;
      const Nef::SHalfedge_const_handle edge(cycle);
      Nef::SHalfedge_around_facet_const_circulator start(edge), end(start);
      CGAL_For_all(start, end) {
        const Exact::Point_3& p = start->source()->center_vertex()->point();
        if (!first) {
          first = &p;
        } else if (!second) {
          if (p != *first) second = &p;
        } else if (!spans && !CGAL::collinear(*first, *second, p)) {
          spans = true;
        }
      }
    }
    if (!spans) return false;
  }
  return true;
}

}  // namespace

long nefBooleanCount() { return nefBooleans.load(); }

TriangleSoup nefBooleanOf(const TriangleSoup& a, const TriangleSoup& b, BooleanOp op) {
  std::vector<SourceFace> faces;
  const Mesh ma = operandMesh(a, false, faces);
  const Mesh mb = operandMesh(b, op == BooleanOp::kDifference, faces);
  ++nefBooleans;

  std::vector<Exact::Point_3> points;
  std::vector<std::vector<std::size_t>> polygons;
  try {
    const Nef na(ma), nb(mb);
    Nef result;
    switch (op) {
      case BooleanOp::kUnion:
        result = na + nb;
        break;
      case BooleanOp::kDifference:
        result = na - nb;
        break;
      case BooleanOp::kIntersection:
        result = na * nb;
        break;
    }
    // Closure of the interior: faces, edges and points left over by the operands' shared
    // boundaries go.
    result = result.regularization();
    if (!convertible(result)) throw eBooleanFailed;
    // Every shell of every volume (a volume's inner shells are its closed cavities), each
    // shell's points its own, so that parts touching at a point or along an edge come
    // apart there.
    using Converter = CGAL::Cartesian_converter<Exact, Exact>;
    Nef::Volume_const_iterator volume = result.volumes_begin();
    if (volume != result.volumes_end()) ++volume;  // the unbounded outside
    for (; volume != result.volumes_end(); ++volume) {
      if (!volume->mark()) continue;
      for (auto shell = volume->shells_begin(); shell != volume->shells_end(); ++shell)
        CGAL::nef_to_pm::collect_polygon_mesh_info(points, polygons, result, shell, Converter(), true);
    }
  } catch (const ErrorCode&) {
    throw;
  } catch (...) {
    throw eBooleanFailed;
  }
  TriangleSoup empty;
  if (polygons.empty()) return empty;

  splitTouchingEdges(points, polygons);
  // Points where parts still touch get twins of their own; false only tells that some had to.
  static_cast<void>(PMP::orient_polygon_soup(points, polygons));
  SourcedMesh out;
  PMP::polygon_soup_to_polygon_mesh(points, polygons, out.mesh);
  if (out.mesh.is_empty() || !CGAL::is_closed(out.mesh) || !CGAL::is_triangle_mesh(out.mesh)) throw eBooleanFailed;
  if (!CGAL::is_positive(PMP::volume(out.mesh))) throw eBooleanFailed;
  out.source = out.mesh.add_property_map<FaceIndex, int>("f:source", -1).first;
  for (FaceIndex f : out.mesh.faces()) {
    std::array<Exact::Point_3, 3> t;
    int k = 0;
    for (auto v : CGAL::vertices_around_face(out.mesh.halfedge(f), out.mesh))
      if (k < 3) t[k++] = out.mesh.point(v);
    out.source[f] = sourceOf(t, faces);
  }
  return unload(out);
}

}  // namespace AModeler
