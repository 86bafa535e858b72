#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <tuple>
#include <vector>

#include "modeler/Body.h"

using namespace AModeler;

namespace {

struct Piece {
  Edge* edge;
  Point3d a, b;
  bool visible;
};

struct Collector : OutputPolylineCallback {
  std::vector<Piece> pieces;
  void outputPolyline(Edge* edges[], const Point3d points[], int count, bool closed, bool visible) override {
    ASSERT_EQ(count, 2);
    EXPECT_FALSE(closed);
    EXPECT_EQ(edges[0], edges[1]);
    pieces.push_back({edges[0], points[0], points[1], visible});
  }
  int count(bool visible) const {
    int n = 0;
    for (const Piece& p : pieces) n += p.visible == visible;
    return n;
  }
};

const Transf3d kTop;  // identity: seen from above

// Position of a vertex in its body's vertex list.
int indexOf(const Vertex* v) {
  int k = 0;
  for (const Vertex* w = v->body()->vertexList(); w != v; w = w->next()) ++k;
  return k;
}

}  // namespace

TEST(HiddenLine, BoxFromAboveShowsTopEdgesAndHidesBottomOnes) {
  Body box = Body::box(Point3d(0, 0, 0), Vector3d(4, 3, 2));
  Collector c;
  box.hideDisplay(kTop, &c);
  ASSERT_EQ(c.pieces.size(), 8u);  // no vertical edges
  for (const Piece& p : c.pieces) {
    EXPECT_EQ(p.visible, p.a.z == 2) << p.a.z;
    EXPECT_EQ(p.a.z, p.b.z);
    EXPECT_EQ(p.edge->face()->body(), &box);
  }
  EXPECT_EQ(c.count(true), 4);
  int flagged = 0;
  for (Face* f = box.faceList(); f; f = f->next())
    if (f->isFlagOn(Entity::kVisibleFlag)) {
      ++flagged;
      EXPECT_GT(f->normal().z, 0.5);
    }
  EXPECT_EQ(flagged, 1);

  box.setHiddenLineParams(0);
  Collector visibleOnly;
  box.hideDisplay(kTop, &visibleOnly);
  EXPECT_EQ(visibleOnly.pieces.size(), 4u);
  EXPECT_EQ(visibleOnly.count(false), 0);
}

TEST(HiddenLine, HorizontalCylinderShowsSilhouettesAndFrontHalvesOfItsEnds) {
  Body cyl = Body::cylinder(Line3d(Point3d(-100, 0, 0), Point3d(100, 0, 0)), 10, 8);
  cyl.setHiddenLineParams(0);
  Collector c;
  cyl.hideDisplay(kTop, &c);
  int silhouettes = 0, circle = 0;
  for (const Piece& p : c.pieces) {
    ASSERT_TRUE(p.visible);
    if (std::fabs(p.a.x - p.b.x) > 1) {
      ++silhouettes;
      EXPECT_NEAR(std::fabs(p.a.y), 10, 1e-9);  // never a facet line inside
    } else {
      ++circle;
      EXPECT_GE(p.a.z + p.b.z, 0);  // the upper half of an end circle
    }
  }
  EXPECT_EQ(silhouettes, 2);
  EXPECT_EQ(circle, 2 * 4);
}

TEST(HiddenLine, LowerBoxIsCutExactlyAtTheUpperOutlineAndEdgesRepeat) {
  Body low = Body::box(Point3d(0, -1, 0), Vector3d(10, 2, 1));     // along X at z 0..1
  Body high = Body::box(Point3d(4, -5, 2), Vector3d(2, 10, 1));    // along Y at z 2..3
  low.setNext(&high);
  Collector first, second;
  low.hideDisplay(kTop, &first);
  low.hideDisplay(kTop, &second);
  ASSERT_EQ(first.pieces.size(), second.pieces.size());
  for (size_t i = 0; i < first.pieces.size(); ++i) {
    EXPECT_EQ(first.pieces[i].edge, second.pieces[i].edge);
    EXPECT_EQ(first.pieces[i].visible, second.pieces[i].visible);
  }
  // The top long edges of the lower box: visible up to x = 4, hidden 4..6, visible after.
  std::map<std::pair<double, double>, bool> topLong;
  for (const Piece& p : first.pieces)
    if (p.edge->face()->body() == &low && p.a.z == 1 && p.a.y == 1 && p.b.y == 1) {
      topLong[{std::min(p.a.x, p.b.x), std::max(p.a.x, p.b.x)}] = p.visible;
    }
  const std::map<std::pair<double, double>, bool> expected = {
      {{0, 4}, true}, {{4, 6}, false}, {{6, 10}, true}};
  EXPECT_EQ(topLong, expected);
  for (const Piece& p : first.pieces)
    if (p.edge->face()->body() == &high) {
      EXPECT_TRUE(p.visible || p.a.z == 2);
    }
}

TEST(HiddenLine, ViewFromTheSideTurnsTheBox) {
  // Seen from +X with Z up, the face x = 4 is the only front face.
  Body box = Body::box(Point3d(0, 0, 0), Vector3d(4, 3, 2));
  const Transf3d view = Transf3d::view(Point3d(100, 0, 0), Point3d(0, 0, 0), Vector3d(0, 0, 1));
  EXPECT_TRUE((view * Point3d(0, 0, 1)).isEqualTo(Point3d(0, 1, 0), 1e-12));
  EXPECT_TRUE((view * Point3d(1, 0, 0)).isEqualTo(Point3d(0, 0, 1), 1e-12));
  box.setHiddenLineParams(0);
  Collector c;
  box.hideDisplay(view, &c);
  EXPECT_EQ(c.pieces.size(), 4u);
  for (Face* f = box.faceList(); f; f = f->next())
    EXPECT_EQ(f->isFlagOn(Entity::kVisibleFlag), f->normal().x > 0.5);
}

TEST(HiddenLine, EdgeBehindAHoleStaysHidden) {
  // Seen obliquely, the sight lines to the bottom-back edges of a box with a hole along X
  // run through the solid into the hole: the hole's own faces hide them.
  Body box = Body::box(Point3d(-50, -50, -50), Vector3d(100, 100, 100));
  Point3d octagon[8];
  for (int i = 0; i < 8; ++i)
    octagon[i] = Point3d(-80, 20 * std::cos(i * std::numbers::pi / 4), 20 * std::sin(i * std::numbers::pi / 4));
  box -= Body::extrusion(octagon, nullptr, 8, Vector3d(1, 0, 0), Vector3d(160, 0, 0));
  const Transf3d view = Transf3d::view(Point3d(900, -400, 300), Point3d(0, 0, 0), Vector3d(0, 0, 1));
  Collector c;
  box.hideDisplay(view, &c);
  int bottomBack = 0;
  for (const Piece& p : c.pieces) {
    const Point3d a = p.edge->point(), b = p.edge->next()->point();
    const bool back = (a.x == -50 && b.x == -50) || (a.y == 50 && b.y == 50);
    if (a.z != -50 || b.z != -50 || !back) continue;
    ++bottomBack;
    EXPECT_FALSE(p.visible) << "(" << p.a.x << ", " << p.a.y << ", " << p.a.z << ") to (" << p.b.x
                            << ", " << p.b.y << ", " << p.b.z << ")";
  }
  EXPECT_GT(bottomBack, 0);
}

TEST(HiddenLine, EdgesRunTowardsTheLaterVertexWhereverTheBodyLives) {
  // Seen obliquely, so that every edge of the holed box is drawn in pieces.
  Body made = Body::box(Point3d(-50, -50, -50), Vector3d(100, 100, 100));
  made -= Body::cylinder(Line3d(Point3d(-80, 0, 0), Point3d(80, 0, 0)), 20, 8);
  const Transf3d view = Transf3d::view(Point3d(900, -400, 300), Point3d(0, 0, 0), Vector3d(0, 0, 1));
  auto output = [&](const Body& b) {
    Body copy = b;
    Collector c;
    copy.hideDisplay(view, &c);
    std::vector<std::tuple<int, int, double, double, double, double, double, double, bool>> seen;
    for (const Piece& p : c.pieces) {
      const int from = indexOf(p.edge->vertex()), to = indexOf(p.edge->next()->vertex());
      if (p.edge->partner()) {
        EXPECT_LT(from, to);
      }
      EXPECT_GT((p.b - p.a).dot(view * (p.edge->next()->point() - p.edge->point())), 0);  // view space
      seen.emplace_back(from, to, p.a.x, p.a.y, p.a.z, p.b.x, p.b.y, p.b.z, p.visible);
    }
    return seen;
  };
  const auto first = output(made);
  ASSERT_FALSE(first.empty());
  // Heap blocks of the size a body stores its half-edges in, freed lowest address first,
  // come back highest first: the next copy's half-edges lie in memory in another order.
  std::vector<std::unique_ptr<char[]>> blocks;
  for (int i = 0; i < 64; ++i) blocks.emplace_back(new char[9 * sizeof(Edge)]);
  std::sort(blocks.begin(), blocks.end(), [](const auto& a, const auto& b) { return a.get() < b.get(); });
  for (auto& block : blocks) block.reset();
  EXPECT_EQ(output(made), first);
}
