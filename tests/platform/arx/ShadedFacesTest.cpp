#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "acge/AcGeMatrix3d.h"
#include "arx/AcGiShadedFaces.h"

namespace {

// A unit cube seen from (1, 1, 1) in eye coordinates: turned so that the corner (1,1,1)
// is nearest the viewer. The faces listed outward, or all inward when turned over.
std::vector<AcGePoint3d> CubeCorners() {
  std::vector<AcGePoint3d> corners;
  // The turn about (1, -1, 0) by the angle between (1, 1, 1) and z.
  const AcGeMatrix3d toEye = AcGeMatrix3d::rotation(std::acos(1.0 / std::sqrt(3.0)), AcGeVector3d(1, -1, 0));
  for (int i = 0; i < 8; ++i) corners.push_back(toEye * AcGePoint3d(i & 1, (i >> 1) & 1, (i >> 2) & 1));
  return corners;
}

std::vector<std::int32_t> CubeFaces(bool inward) {
  std::vector<std::vector<std::int32_t>> faces = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                                  {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  std::vector<std::int32_t> list;
  for (auto& face : faces) {
    if (inward) std::reverse(face.begin(), face.end());
    list.push_back(4);
    list.insert(list.end(), face.begin(), face.end());
  }
  return list;
}

}  // namespace

// Of a closed body only the faces turned to the viewer are kept, back to front, with the
// outline and the creases between them stroked once each, whichever way its faces were
// listed; an open mesh keeps every face and strokes no edge between facets that meet
// flat.
TEST(ShadedFaces, KeepsTheFrontOfABodyAndStrokesOnlyOutlinesAndCreases) {
  for (const bool inward : {false, true}) {
    AcGiShadedFaces shading;
    shading.AddShell(CubeCorners(), CubeFaces(inward), 3);
    const std::vector<AcGiShadedFace> faces = shading.TakeBackToFront();
    ASSERT_EQ(faces.size(), 3u) << inward;
    size_t edges = 0;
    for (size_t i = 0; i < faces.size(); ++i) {
      edges += faces[i].edges.size();
      EXPECT_EQ(faces[i].style, 3u);
      EXPECT_NEAR(faces[i].light, 1.0 / std::sqrt(3.0), 1e-6);
      if (i > 0) {
        EXPECT_LE(faces[i - 1].depth, faces[i].depth);
      }
    }
    EXPECT_EQ(edges, 9u) << "six outline edges and three creases";
  }

  // A flat 3 x 2 mesh: six faces, only its boundary of ten edges stroked.
  std::vector<AcGePoint3d> grid;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) grid.emplace_back(c, r, 0);
  AcGiShadedFaces flat;
  flat.AddMesh(grid, 3, 4, 0);
  const std::vector<AcGiShadedFace> faces = flat.TakeBackToFront();
  ASSERT_EQ(faces.size(), 6u);
  size_t edges = 0;
  for (const auto& face : faces) edges += face.edges.size();
  EXPECT_EQ(edges, 10u);
}
