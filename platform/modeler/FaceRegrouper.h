// Internal: turns a polygon mesh whose polygons carry a group (a source face, or a set of
// coplanar faces) into B-rep faces: every edge-connected part of one group becomes one
// face whose single loop runs round its outer boundary and, over bridge edges laid
// along inner edges of the part, round each of its holes. Vertices that only split a
// straight edge are dropped.
#pragma once

#include <vector>

#include "modeler/PolyMesh.h"

namespace AModeler {

struct FaceGroup {
  Plane plane;         // orientation of the faces made from the group
  bool keepPlane;      // give the faces exactly this plane
  int surface = 0;
  uint32_t flags = 0;
};

class FaceRegrouper {
 public:
  // `polygons[i]` belongs to `groups[polygonGroup[i]]`. `polygonFace`, when given, gets
  // for every polygon the index of the face made of its part (the part's first face when
  // it came out as several), or -1 when its part made no face.
  static PolyMesh regroup(const std::vector<Point3d>& points,
                          const std::vector<std::vector<int>>& polygons,
                          const std::vector<int>& polygonGroup, const std::vector<FaceGroup>& groups,
                          bool dropStraightVertices, std::vector<int>* polygonFace = nullptr);
};

// A polygon whose face went (or never was) lies in the face of a neighbour, having no
// area: every polygon whose entry in `of` is -1 takes the entry of a polygon across one of
// its edges, repeatedly, until none changes. `twinOf(a, b)` is the polygon with the edge
// b->a, or -1.
template <class Polygons, class TwinOf>
void takeNeighbourFaces(const Polygons& polygons, const TwinOf& twinOf, std::vector<int>& of) {
  for (bool changed = true; changed;) {
    changed = false;
    for (size_t i = 0; i < polygons.size(); ++i) {
      if (of[i] >= 0) continue;
      const auto& p = polygons[i];
      for (size_t k = 0; k < p.size() && of[i] < 0; ++k) {
        const int t = twinOf(p[k], p[(k + 1) % p.size()]);
        if (t >= 0 && of[t] >= 0) of[i] = of[t];
      }
      changed = changed || of[i] >= 0;
    }
  }
}

}  // namespace AModeler
