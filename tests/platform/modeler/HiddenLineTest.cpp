#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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

namespace {

// A chain whose bodies cover each other partly, fully and not at all: crossing rows of
// cylinders (every other row raised over the one below), a plate high over a corner of
// them, a long bar over every row, boxes standing clear beside them and, last, one
// cylinder apart from all about `apart` on −X. Its distance from the origin, more than
// √3 times that of any other point, makes it set the scene's extent in any view.
class CoverScene {
 public:
  explicit CoverScene(double apart = 6000) {
    for (int i = 0; i < 36; ++i) {
      const double x = (i % 6) * 300.0, y = (i / 6) * 300.0;
      const bool raised = (i / 6) % 2 == 1;
      const Point3d from(x, y, raised ? 200 : 0);
      const Point3d to = raised ? Point3d(x + 500, y, 200) : Point3d(x, y + 500, 0);
      bodies_.push_back(Body::cylinder(Line3d(from, to), 50, 16));
    }
    bodies_.push_back(Body::box(Point3d(-100, -100, 400), Vector3d(750, 650, 20)));   // covers a corner
    bodies_.push_back(Body::box(Point3d(-200, 700, 300), Vector3d(2400, 40, 30)));    // across every column
    bodies_.push_back(Body::box(Point3d(2400, 0, 0), Vector3d(100, 100, 100)));       // clear
    bodies_.push_back(Body::box(Point3d(2400, 200, -50), Vector3d(100, 100, 300)));  // clear
    bodies_.push_back(Body::cylinder(Line3d(Point3d(-apart - 400, 900, 0), Point3d(-apart, 900, 0)), 50, 16));
    bodies_[1].setHiddenLineParams(0);
    bodies_[7].setHiddenLineParams(0);
    link(all());
  }

  std::vector<Body*> all() {
    std::vector<Body*> chain;
    for (Body& b : bodies_) chain.push_back(&b);
    return chain;
  }
  Body& apart() { return bodies_.back(); }

  // Links the bodies into one chain in the order given; the first one heads it.
  static void link(const std::vector<Body*>& chain) {
    for (size_t i = 0; i < chain.size(); ++i) chain[i]->setNext(i + 1 < chain.size() ? chain[i + 1] : nullptr);
  }

 private:
  std::vector<Body> bodies_;
};

// A piece in terms that stay put when the chain changes: the edge by its vertex
// positions in its body, the points exactly.
using PieceKey = std::tuple<int, int, double, double, double, double, double, double, bool>;

std::map<const Body*, std::vector<PieceKey>> piecesByBody(const Collector& c) {
  std::map<const Body*, std::vector<PieceKey>> out;
  for (const Piece& p : c.pieces)
    out[p.edge->face()->body()].emplace_back(indexOf(p.edge->vertex()), indexOf(p.edge->next()->vertex()), p.a.x,
                                             p.a.y, p.a.z, p.b.x, p.b.y, p.b.z, p.visible);
  return out;
}

std::vector<bool> faceFlags(const Body& b) {
  std::vector<bool> flags;
  for (Face* f = b.faceList(); f; f = f->next()) flags.push_back(f->isFlagOn(Entity::kVisibleFlag));
  return flags;
}

struct Box2 {
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  bool meets(const Box2& o, double margin) const {
    return x0 <= o.x1 + margin && o.x0 <= x1 + margin && y0 <= o.y1 + margin && o.y0 <= y1 + margin;
  }
};

Box2 viewBox(const Body& b, const Transf3d& view) {
  Box2 box;
  for (const Vertex* v = b.vertexList(); v; v = v->next()) {
    const Point3d p = view * v->point();
    box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
  }
  return box;
}

const Transf3d kOblique = Transf3d::view(Point3d(900, -400, 600), Point3d(0, 0, 0), Vector3d(0, 0, 1));

}  // namespace

// Only faces that overlap an edge in the view can cut or hide it: every body's pieces and
// face flags in the whole chain must be those of a chain of just that body, the bodies
// overlapping it and the body apart (kept so that the scene's extent, and with it the
// tolerance, stays the same). The whole chain spreads its faces over many cells, the bar
// over a row of them; a small chain over a few large ones.
TEST(HiddenLine, EachBodyShowsAsAmongOnlyTheBodiesOverlappingIt) {
  for (const Transf3d* view : {&kTop, &kOblique}) {
    CoverScene scene;
    const std::vector<Body*> bodies = scene.all();
    Collector whole;
    bodies.front()->hideDisplay(*view, &whole);
    auto expected = piecesByBody(whole);
    std::map<const Body*, std::vector<bool>> expectedFlags;
    for (const Body* b : bodies) expectedFlags[b] = faceFlags(*b);

    int covered = 0;
    for (Body* body : bodies) {
      const Box2 own = viewBox(*body, *view);
      std::vector<Body*> near;
      for (Body* other : bodies)
        if (other == body || other == &scene.apart() || viewBox(*other, *view).meets(own, 1)) near.push_back(other);
      covered += static_cast<int>(near.size()) > 2;
      CoverScene::link(near);
      Collector alone;
      near.front()->hideDisplay(*view, &alone);
      EXPECT_EQ(piecesByBody(alone)[body], expected[body]) << "body " << body - bodies.front();
      EXPECT_EQ(faceFlags(*body), expectedFlags[body]) << "body " << body - bodies.front();
    }
    EXPECT_GT(covered, 10);
  }
}

// The scene's output as recorded: the same pieces, in the same order, with the same flags,
// whatever structure finds the faces near an edge, also with one body so far away that
// all others crowd into a small corner of the view.
TEST(HiddenLine, CoverSceneOutputStaysAsRecorded) {
  struct Case {
    double apart;
    const Transf3d* view;
    size_t pieces;
    int visible, flaggedFaces;
    uint64_t digest;  // FNV-1a over every piece's body, edge, exact points and flag, in output order
  };
  for (const Case& expected : {Case{6000, &kTop, 1314, 634, 268, 0xd6cb3db893eb2d31ull},
                               Case{6000, &kOblique, 1378, 850, 345, 0xed44f8d8b3f6b186ull},
                               Case{1e5, &kTop, 1314, 634, 268, 0x934dfb2e116224c5ull},
                               Case{1e5, &kOblique, 1378, 850, 345, 0x900dcbcb23a2affcull}}) {
    CoverScene scene(expected.apart);
    const std::vector<Body*> bodies = scene.all();
    Collector c;
    bodies.front()->hideDisplay(*expected.view, &c);
    uint64_t digest = 1469598103934665603ull;
    auto mix = [&](const void* data, size_t size) {
      for (size_t i = 0; i < size; ++i) digest = (digest ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
    };
    for (const Piece& p : c.pieces) {
      const int body = static_cast<int>(std::find(bodies.begin(), bodies.end(), p.edge->face()->body()) - bodies.begin());
      for (int v : {body, indexOf(p.edge->vertex()), indexOf(p.edge->next()->vertex()), p.visible ? 1 : 0}) mix(&v, sizeof v);
      for (double v : {p.a.x, p.a.y, p.a.z, p.b.x, p.b.y, p.b.z}) mix(&v, sizeof v);
    }
    int flagged = 0;
    for (const Body* b : bodies)
      for (Face* f = b->faceList(); f; f = f->next()) flagged += f->isFlagOn(Entity::kVisibleFlag);
    EXPECT_EQ(c.pieces.size(), expected.pieces);
    EXPECT_EQ(c.count(true), expected.visible);
    EXPECT_EQ(flagged, expected.flaggedFaces);
    EXPECT_EQ(digest, expected.digest);
  }
}

// One body far off must not change how the others show: the main group's pieces and face
// flags with a body 1,000,000 away are those without it, in either view.
TEST(HiddenLine, FarOffBodyLeavesTheOthersAsTheyShowWithoutIt) {
  for (const Transf3d* view : {&kTop, &kOblique}) {
    CoverScene scene(1e6);
    std::vector<Body*> bodies = scene.all();
    Collector with;
    bodies.front()->hideDisplay(*view, &with);
    auto expected = piecesByBody(with);
    std::map<const Body*, std::vector<bool>> expectedFlags;
    for (const Body* b : bodies) expectedFlags[b] = faceFlags(*b);
    EXPECT_FALSE(expected[&scene.apart()].empty());

    bodies.pop_back();
    CoverScene::link(bodies);
    Collector without;
    bodies.front()->hideDisplay(*view, &without);
    auto seen = piecesByBody(without);
    for (const Body* b : bodies) {
      EXPECT_EQ(seen[b], expected[b]) << "body " << b - bodies.front();
      EXPECT_EQ(faceFlags(*b), expectedFlags[b]) << "body " << b - bodies.front();
    }
  }
}

// A long bar notched across its top, seen from above with the bar running diagonally:
// no face in view lies along its long bottom edges, which must come out hidden and whole,
// while its top shows.
TEST(HiddenLine, NotchedBarSeenAlongTheDiagonalHidesItsUndersideWhole) {
  Body bar = Body::box(Point3d(0, 0, 0), Vector3d(4000, 10, 10));
  for (int k = 0; k < 12; ++k) bar -= Body::box(Point3d(150 + 300 * k, -5, 5), Vector3d(100, 20, 10));
  const Transf3d view = Transf3d::view(Point3d(0, 0, 1000), Point3d(0, 0, 0), Vector3d(1, 1, 0));
  Collector c;
  bar.hideDisplay(view, &c);
  int underside = 0;
  for (const Piece& p : c.pieces) {
    const Point3d a = p.edge->point(), b = p.edge->next()->point();
    if (a.z != 0 || b.z != 0 || std::fabs(a.x - b.x) < 1000) continue;
    ++underside;
    EXPECT_FALSE(p.visible);
    EXPECT_NEAR(p.a.distanceTo(p.b), 4000, 1e-9);
  }
  EXPECT_EQ(underside, 2);
  EXPECT_GT(c.count(true), 12 * 4);
}

TEST(HiddenLine, CoverSceneFromAboveHidesTheCoveredAndShowsTheClear) {
  CoverScene scene;
  const std::vector<Body*> bodies = scene.all();
  Collector c;
  bodies.front()->hideDisplay(kTop, &c);
  std::map<const Body*, std::pair<int, int>> visibleHidden;
  for (const Piece& p : c.pieces) {
    auto& [visible, hidden] = visibleHidden[p.edge->face()->body()];
    ++(p.visible ? visible : hidden);
  }
  EXPECT_EQ(visibleHidden[bodies[0]].first, 0);  // wholly under the plate
  EXPECT_GT(visibleHidden[bodies[0]].second, 0);
  EXPECT_EQ(visibleHidden[bodies[1]].first, 0);  // under the plate, hidden pieces not wanted
  EXPECT_EQ(visibleHidden[bodies[1]].second, 0);
  // Bodies in the clear hide only their own bottoms: the boxes' bottom edges, the lower
  // halves of the cylinder's end rings.
  for (const auto& [clear, hidden] : {std::pair<const Body*, int>{bodies[38], 4}, {bodies[39], 4}, {&scene.apart(), 16}}) {
    EXPECT_GT(visibleHidden[clear].first, 0);
    EXPECT_EQ(visibleHidden[clear].second, hidden);
  }
  EXPECT_GT(visibleHidden[bodies[14]].first, 0);  // partly under the bar
  EXPECT_GT(visibleHidden[bodies[14]].second, 0);
}
