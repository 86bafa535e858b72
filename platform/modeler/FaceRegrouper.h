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

}  // namespace AModeler
