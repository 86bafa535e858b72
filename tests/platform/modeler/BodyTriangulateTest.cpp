/*
 * Checks how faces are broken into polygons and how flattened faces merge. Recorder is handed to
 * triangulate, which calls it back with the polygons, and it adds up counts and area for
 * comparison with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "modeler/Body.h"

using namespace AModeler;

namespace {

struct Recorder : OutputTriangleCallback {
  int polygons = 0, sides = 0, diagonals = 0;
  double area = 0;
  void outputTriangle(Edge* edges[], int n) override {
    ++polygons;
    // An edge followed by its successor in the face loop is a side, otherwise a diagonal: a box
    // gives 12 · 3 = 36, of which 24 are sides.
    for (int i = 0; i < n; ++i) (edges[i]->next() == edges[(i + 1) % n] ? sides : diagonals)++;
    for (int i = 1; i + 1 < n; ++i)
      area += (edges[i]->point() - edges[0]->point()).cross(edges[i + 1]->point() - edges[0]->point()).length() / 2;
  }
};

}  // namespace

TEST(BodyTriangulate, BoxAsTrianglesOrQuads) {
  const Body box = Body::box(Point3d(0, 0, 0), Vector3d(1, 2, 3));
  Recorder tri;
  box.triangulate(&tri, kTriangles);
  EXPECT_EQ(tri.polygons, 12);
  EXPECT_EQ(tri.sides, 24);
  EXPECT_EQ(tri.diagonals, 12);
  EXPECT_NEAR(tri.area, 2 * (2 + 3 + 6), 1e-12);
  Recorder quads;
  box.triangulate(&quads, kTrianglesAndQuads);
  EXPECT_EQ(quads.polygons, 6);
  EXPECT_EQ(quads.diagonals, 0);
}

TEST(BodyTriangulate, HoledFaceCoversItsAreaOnly) {
  Body plate = Body::box(Point3d(0, 0, 0), Vector3d(10, 10, 1));
  plate -= Body::box(Point3d(3, 3, -1), Vector3d(4, 4, 3));
  Recorder r;
  plate.triangulate(&r, kTriangles);
  // Top and bottom less the hole, four outer sides, four walls inside: 168 + 40 + 16 = 224.
  const double expected = 2 * (100 - 16) + 4 * 10 + 4 * 4;
  EXPECT_NEAR(r.area, expected, 1e-9);
}

TEST(BodyTriangulate, ZeroAreaFacesDropOnMerge) {
  // Flattening a box (every z to 0) leaves two opposite faces of area and four slivers.
  Body b = Body::box(Point3d(0, 0, 0), Vector3d(2, 3, 4));
  for (Vertex* v = b.vertexList(); v; v = v->next()) v->setPoint(Point3d(v->point().x, v->point().y, 0));
  b.mergeCoplanarEntities(true, true);
  EXPECT_EQ(b.faceCount(), 2);
  for (Face* f = b.faceList(); f; f = f->next()) EXPECT_NEAR(f->area(), 6, 1e-12);
}
