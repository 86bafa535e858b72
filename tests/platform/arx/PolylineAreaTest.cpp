// The area a lightweight polyline encloses: closed implicitly, either direction, with
// its arcs.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "arx/AcDbPolyline.h"

namespace {

// Builds a polyline from each row of a table and compares its area with a value worked out by
// hand. A vertex's bulge shapes the edge that leaves it: 0 is straight, 1 or -1 a half circle to
// one side or the other.
struct Vertex {
  double x, y, bulge;
};

double Area(const std::vector<Vertex>& vertices, bool closed = true) {
  AcDbPolyline polyline;
  for (const Vertex& v : vertices) polyline.addVertexAt(polyline.numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
  polyline.setClosed(closed);
  // Starts at a value no case expects, so a call that leaves it unset fails even where the area is
  // 0.
  double area = -1.0;
  EXPECT_EQ(polyline.getArea(area), Acad::eOk);
  return area;
}

TEST(PolylineArea, StraightAndBulgedOutlines) {
  // A half circle on an edge of 10 has radius 5 and area 12.5 pi, about 39.27, so the bulged
  // squares come to about 139.27 and 60.73.
  const double pi = std::numbers::pi;
  const struct {
    const char* what;
    std::vector<Vertex> vertices;
    bool closed;
    double area;
  } cases[] = {
      {"square", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true, 100},
      {"clockwise square", {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, true, 100},
      {"open square, closed for the area", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, false, 100},
      {"a half circle out of the bottom edge", {{0, 0, 1}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true,
       100 + pi * 25 / 2},
      {"a half circle into the square", {{0, 0, -1}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true, 100 - pi * 25 / 2},
      {"a circle of two arcs", {{0, 0, 1}, {10, 0, 1}}, true, pi * 25},
      {"the closing bulge of an open polyline is straight", {{0, 0, 1}, {10, 0, 1}}, false, pi * 25 / 2},
      {"one vertex", {{3, 3, 0}}, true, 0},
      {"none", {}, true, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(Area(c.vertices, c.closed), c.area, 1e-9) << c.what;
}

}  // namespace
