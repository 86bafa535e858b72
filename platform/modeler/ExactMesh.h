// Internal to the exact kernel (BooleanKernel.cpp and NefBoolean.cpp, the only files
// that include CGAL): the exact mesh both Boolean paths work on, each face with the
// source face it is a part of, and the moves between it and the triangle soups of Body.
// Include it before any other CGAL header: it fixes how corefinement ranks its boxes.
#pragma once

#include <CGAL/Box_intersection_d/Box_d.h>

// Corefinement sorts the bounding boxes of faces and edges and ranks boxes of equal
// bounds by their address in memory, so which intersections it meets first (and with
// that how it splits the faces) would follow the heap layout. Boxes here rank by the
// order they are made in instead (the counter of CGAL's explicit ids), which the
// meshes' own order fixes: every result is the same wherever the bodies live. CGAL is
// included only through this header, so no part of the program sees another definition.
namespace CGAL::Box_intersection_d {
template <>
class Box_d<double, 3, ID_FROM_BOX_ADDRESS> : public Box_d<double, 3, ID_EXPLICIT> {
 public:
  using Box_d<double, 3, ID_EXPLICIT>::Box_d;
  Box_d() = default;
};
}  // namespace CGAL::Box_intersection_d

#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Surface_mesh.h>

#include <vector>

#include "modeler/BooleanKernel.h"

namespace AModeler {

using Exact = CGAL::Exact_predicates_exact_constructions_kernel;
using Mesh = CGAL::Surface_mesh<Exact::Point_3>;
using FaceIndex = Mesh::Face_index;
using SourceMap = Mesh::Property_map<FaceIndex, int>;

struct SourcedMesh {
  Mesh mesh;
  SourceMap source;
};

struct ExactPoints {
  std::vector<Exact::Point_3> points;
};

// The soup as a closed mesh on its starting points (`start`, else its doubles). Throws
// eInvalidBody for a soup that is no closed 2-manifold or holds a point that is not finite.
void load(const TriangleSoup& s, SourcedMesh& out);
// The mesh (a Boolean's result, made of triangles) as a soup with its exact points.
TriangleSoup unload(SourcedMesh& sm);

}  // namespace AModeler
