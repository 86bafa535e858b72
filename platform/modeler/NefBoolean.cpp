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
#include <cstddef>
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

  // Edges that more than two triangles share (parts of one shell touching along an edge)
  // get points of their own; false only tells that some had to.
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
