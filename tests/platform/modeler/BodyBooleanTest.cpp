#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <tuple>
#include <vector>

#include "modeler/Body.h"
#include "modeler/BooleanKernel.h"
#include "modeler/PolyMesh.h"

using namespace AModeler;

namespace {

// V − E + F of a closed polyhedron is 2 − 2·genus per shell (bridges count as edges).
int euler(const Body& b) { return b.vertexCount() - b.edgeCount() + b.faceCount(); }

double ngonArea(double r, int n) { return 0.5 * n * r * r * std::sin(2 * std::numbers::pi / n); }

// Every face's plane holds all its vertices and is one of the given planes.
void expectPlanesFrom(const Body& result, const std::vector<Plane>& sources) {
  for (Face* f = result.faceList(); f; f = f->next()) {
    const Plane& p = f->plane();
    bool found = false;
    for (const Plane& s : sources) found = found || (p.normal.x == s.normal.x && p.normal.y == s.normal.y && p.normal.z == s.normal.z && p.d == s.d);
    EXPECT_TRUE(found) << "a face lost its source plane";
    Edge* e = f->edgeLoop();
    do {
      EXPECT_NEAR(p.signedDistance(e->point()), 0, 1e-9);
      e = e->next();
    } while (e != f->edgeLoop());
  }
}

std::vector<Plane> planesOf(const Body& b) {
  std::vector<Plane> out;
  for (Face* f = b.faceList(); f; f = f->next()) out.push_back(f->plane());
  return out;
}

double exactVolume(const Body& b) {
  TriangleSoup soup;
  struct Collect : OutputTriangleCallback {
    TriangleSoup* s;
    const Body* body;
    void outputTriangle(Edge* edges[], int n) override {
      std::array<int, 3> t{};
      for (int i = 0; i < 3; ++i) {
        int k = 0;
        for (Vertex* v = body->vertexList(); v != edges[i]->vertex(); v = v->next()) ++k;
        t[i] = k;
      }
      s->triangles.push_back(t);
      s->source.push_back(0);
    }
  } collect;
  collect.s = &soup;
  collect.body = &b;
  for (Vertex* v = b.vertexList(); v; v = v->next()) soup.points.push_back(v->point());
  b.triangulate(&collect, kTriangles);
  return exactVolumeOf(soup);
}

// Crossings of the ray from p along a fixed, non-special direction with the body's
// triangles: odd inside, even outside.
int crossings(const std::vector<std::array<Point3d, 3>>& triangles, const Point3d& p) {
  const Vector3d dir = Vector3d(0.5377, 0.8315, 0.1374).normalize();
  int n = 0;
  for (const auto& t : triangles) {
    const Vector3d e1 = t[1] - t[0], e2 = t[2] - t[0];
    const Vector3d h = dir.cross(e2);
    const double det = e1.dot(h);
    if (std::fabs(det) < 1e-15) continue;
    const Vector3d s = p - t[0];
    const double u = s.dot(h) / det;
    const Vector3d q = s.cross(e1);
    const double v = dir.dot(q) / det;
    const double along = e2.dot(q) / det;
    n += u >= 0 && v >= 0 && u + v <= 1 && along > 0;
  }
  return n;
}

// Every face's normal points out of the solid: a small step along it from a point inside
// the face (the centroid of its largest triangle) leads outside, a step against it inside.
void expectNormalsOutward(const Body& b, const char* what) {
  struct Collect : OutputTriangleCallback {
    std::vector<std::array<Point3d, 3>> all;
    std::vector<Face*> face;
    void outputTriangle(Edge* edges[], int n) override {
      all.push_back({edges[0]->point(), edges[1]->point(), edges[2]->point()});
      face.push_back(edges[0]->face());
    }
  } c;
  b.triangulate(&c, kTriangles);
  ASSERT_FALSE(c.all.empty()) << what;
  for (Face* f = b.faceList(); f; f = f->next()) {
    double best = 0;
    Point3d centroid;
    for (size_t i = 0; i < c.all.size(); ++i) {
      if (c.face[i] != f) continue;
      const auto& t = c.all[i];
      const double area = (t[1] - t[0]).cross(t[2] - t[0]).length();
      if (area <= best) continue;
      best = area;
      centroid = Point3d((t[0].x + t[1].x + t[2].x) / 3, (t[0].y + t[1].y + t[2].y) / 3,
                         (t[0].z + t[1].z + t[2].z) / 3);
    }
    ASSERT_GT(best, 0) << what;
    const Vector3d step = f->normal() * 1e-3;
    EXPECT_EQ(crossings(c.all, centroid + step) % 2, 0) << what << ": a face points into the solid";
    EXPECT_EQ(crossings(c.all, centroid - step) % 2, 1) << what << ": a face points into the solid";
  }
}

}  // namespace

TEST(BodyBoolean, EveryResultFaceNormalPointsOutOfTheSolid) {
  const Body box = Body::box(Point3d(0, 0, 0), Vector3d(100, 100, 100));
  const Body poking = Body::box(Point3d(60, 20, 20), Vector3d(80, 60, 60));  // out through x = 100
  Point3d octagon[8];
  for (int i = 0; i < 8; ++i)
    octagon[i] = Point3d(50 + 25 * std::cos(i * std::numbers::pi / 4), 50 + 25 * std::sin(i * std::numbers::pi / 4), -20);
  const Body prism = Body::extrusion(octagon, nullptr, 8, Vector3d(0, 0, 1), Vector3d(0, 0, 140));
  const Body cylinder = Body::cylinder(Line3d(Point3d(-20, 50, 40), Point3d(120, 50, 40)), 30, 32);
  const struct {
    const char* name;
    const Body& other;
  } operands[] = {{"box/box", poking}, {"box/prism", prism}, {"box/cylinder", cylinder}};
  for (const auto& o : operands) {
    const std::string name = o.name;
    expectNormalsOutward(box + o.other, (name + " union").c_str());
    expectNormalsOutward(box - o.other, (name + " difference").c_str());
    expectNormalsOutward(box * o.other, (name + " intersection").c_str());
    expectNormalsOutward(o.other - box, (name + " reversed difference").c_str());
  }
}

TEST(BodyBoolean, BoxMinusCylinderThroughIt) {
  const int n = 16;
  const double r = 20;
  Body box = Body::box(Point3d(-50, -50, -50), Vector3d(100, 100, 100));
  const Body cyl = Body::cylinder(Line3d(Point3d(-80, 0, 0), Point3d(80, 0, 0)), r, n);
  std::vector<Plane> sources = planesOf(box);
  for (const Plane& p : planesOf(cyl)) sources.push_back(p.reversed());  // the hole faces inward
  box -= cyl;
  const double expected = 1e6 - ngonArea(r, n) * 100;
  EXPECT_NEAR(box.volume(), expected, 1e-9 * expected);
  EXPECT_NEAR(exactVolume(box), expected, 1e-9 * expected);
  EXPECT_TRUE(box.isValid());
  EXPECT_EQ(euler(box), 0);  // one through hole: genus 1
  EXPECT_EQ(box.faceCount(), 6 + n);
  expectPlanesFrom(box, sources);
  int bridges = 0, approximating = 0;
  for (Face* f = box.faceList(); f; f = f->next()) {
    Edge* e = f->edgeLoop();
    do {
      bridges += e->isBridge();
      approximating += e->isApproximating();
      e = e->next();
    } while (e != f->edgeLoop());
  }
  EXPECT_EQ(bridges, 4);             // the two holed faces, both halves of one bridge each
  EXPECT_EQ(approximating, 2 * n);   // the hole's facet edges keep their smooth kind
}

TEST(BodyBoolean, BlindHoleKeepsEulerTwo) {
  Body box = Body::box(Point3d(0, 0, 0), Vector3d(10, 10, 10));
  box -= Body::cylinder(Line3d(Point3d(5, 5, 5), Point3d(5, 5, 20)), 2, 8);
  EXPECT_TRUE(box.isValid());
  EXPECT_EQ(euler(box), 2);
  EXPECT_NEAR(box.volume(), 1000 - ngonArea(2, 8) * 5, 1e-9);
}

TEST(BodyBoolean, CrossingCylindersUnionMatchesExactVolume) {
  const Body a = Body::cylinder(Line3d(Point3d(-100, 0, 0), Point3d(100, 0, 0)), 30, 16);
  const Body b = Body::cylinder(Line3d(Point3d(0, -100, 0), Point3d(0, 100, 0)), 30, 16);
  std::vector<Plane> sources = planesOf(a);
  for (const Plane& p : planesOf(b)) sources.push_back(p);
  const Body u = a + b;
  const Body common = a * b;
  // Inclusion–exclusion with the exact intersection pins the union down independently.
  const double expected = a.volume() + b.volume() - exactVolume(common);
  EXPECT_NEAR(exactVolume(u), expected, 1e-9 * expected);
  EXPECT_NEAR(u.volume(), expected, 1e-9 * expected);
  EXPECT_TRUE(u.isValid());
  EXPECT_EQ(euler(u), 2);
  expectPlanesFrom(u, sources);
}

TEST(BodyBoolean, TwoBoxesSharingAFaceMergeToOneBox) {
  Body a = Body::box(Point3d(0, 0, 0), Vector3d(1, 1, 1));
  a += Body::box(Point3d(1, 0, 0), Vector3d(2, 1, 1));
  EXPECT_TRUE(a.isValid());
  EXPECT_NEAR(a.volume(), 3, 1e-12);
  a.mergeCoplanarEntities(true, true);
  EXPECT_EQ(a.faceCount(), 6);
  EXPECT_EQ(a.vertexCount(), 8);
  EXPECT_TRUE(a.isValid());
  for (Face* f = a.faceList(); f; f = f->next()) EXPECT_EQ(f->edgeCount(), 4);
}

TEST(BodyBoolean, ABoxTurnedHalfRoundSharesItsFaceExactly) {
  const Body a = Body::box(Point3d(0, 0, -1), Vector3d(1, 1, 2));
  Body b = a;
  b.rotate(Line3d(Point3d(0, 0, 0), Vector3d(0, 1, 0)), std::numbers::pi);
  const Point3d turned = Transf3d::rotation(std::numbers::pi, Line3d(Point3d(0, 0, 0), Vector3d(0, 1, 0))) * Point3d(1, 2, 3);
  EXPECT_EQ(turned.x, -1);
  EXPECT_EQ(turned.y, 2);
  EXPECT_EQ(turned.z, -3);
  Body both = a + b;
  both.mergeCoplanarEntities(true, true);
  EXPECT_TRUE(both.isValid());
  EXPECT_EQ(both.faceCount(), 6);
  EXPECT_EQ(both.vertexCount(), 8);
  EXPECT_NEAR(both.volume(), 4, 1e-12);
}

TEST(BodyBoolean, PointsOnlyExactArithmeticTellsApartStayApartForTheNextBoolean) {
  // A collar and a tube on one axis meet in the plane x = 0. At 8 and 16 facets the
  // triangles of the collar's end cross the tube's ring within rounding of ring
  // vertices, and the points constructed there round onto those vertices: triangles
  // of no area, which the kernel refuses. The joined body keeps its exact points, moved
  // with the body, and the next Boolean takes those corners exact.
  auto alongX = [](double from, double to, double radius, int n) {
    return Body::cylinder(Line3d(Point3d(from, 0, 0), Point3d(to, 0, 0)), radius, n);
  };
  const Transf3d turn = Transf3d::rotation(0.3, Line3d(Point3d(0, 0, 0), Point3d(1, 1, 1)));
  for (int n : {4, 8, 16, 32}) {
    Body joined = alongX(-10, 0, 100, n) + alongX(0, 500, 80, n);
    ASSERT_NE(joined.kernelTriangles(), nullptr);
    if (n == 8 || n == 16) {
      EXPECT_NE(crossingCornersExact(*joined.kernelTriangles()), nullptr) << n << " facets";
    }
    for (bool turned : {false, true}) {
      Body end = alongX(500, 510, 100, n);
      if (turned) {
        joined.transform(turn);
        end.transform(turn);
      }
      Body both;
      ASSERT_NO_THROW(both = joined + end) << n << " facets, turned " << turned;
      EXPECT_TRUE(both.isValid()) << n << " facets, turned " << turned;
      EXPECT_NEAR(both.volume(), ngonArea(100, n) * 20 + ngonArea(80, n) * 500, 1e-6) << n << " facets, turned " << turned;
    }
  }
}

TEST(BodyBoolean, ElbowWithTinyInnerRadiusUnitesWithCylinder) {
  const double r = 50, R = r + 1e-4;
  Body e = Body::reducingElbow(Point3d(0, 0, 0), Point3d(0, R, 0), Point3d(R, 0, 0), r, r, 16, 8);
  e += Body::cylinder(Line3d(Point3d(R, 0, 0), Point3d(R, -200, 0)), r, 8);
  EXPECT_TRUE(e.isValid());
  EXPECT_GT(e.volume(), 0);
}

TEST(BodyBoolean, BentTopFaceMinusBox) {
  Body b = Body::box(Point3d(0, 0, 0), Vector3d(10, 10, 10));
  // Lift one top corner: the top face is no longer planar.
  for (Vertex* v = b.vertexList(); v; v = v->next())
    if (v->point() == Point3d(10, 10, 10)) v->setPoint(Point3d(10, 10, 12));
  b -= Body::box(Point3d(-1, -1, 4), Vector3d(6, 6, 10));
  EXPECT_TRUE(b.isValid());
  EXPECT_GT(b.volume(), 0);
}

TEST(BodyBoolean, CutVerticesExactlyOnTheCuttingPlane) {
  // The cutter's face lies exactly in the plane of the cylinder's ring vertices.
  Body c = Body::cylinder(Line3d(Point3d(0, 0, 0), Point3d(0, 0, 10)), 5, 8);
  c -= Body::box(Point3d(-10, -10, 5), Vector3d(20, 20, 10));
  c -= Body::box(Point3d(0, -10, -1), Vector3d(10, 20, 20));  // through the ring points at x = 0
  EXPECT_TRUE(c.isValid());
  EXPECT_NEAR(c.volume(), ngonArea(5, 8) * 5 / 2, 1e-9);
}

TEST(BodyBoolean, EmptyOperandsAndDisjointDifference) {
  Body empty;
  const Body box = Body::box(Point3d(0, 0, 0), Vector3d(1, 1, 1));
  EXPECT_NEAR((empty + box).volume(), 1, 1e-12);
  EXPECT_TRUE((empty - box).isNull());
  Body gone = box;
  gone -= Body::box(Point3d(-1, -1, -1), Vector3d(3, 3, 3));
  EXPECT_TRUE(gone.isNull());
}

TEST(BodyBoolean, OpenOperandThrowsAndKeepsTheBody) {
  Body box = Body::box(Point3d(0, 0, 0), Vector3d(1, 1, 1));
  const Body sheet = Body::circleFace(Point3d(0.5, 0.5, 0.5), Vector3d(0, 0, 1), 2, 8);
  EXPECT_THROW(box += sheet, ErrorCode);
  EXPECT_NEAR(box.volume(), 1, 1e-12);
}

TEST(BodyBoolean, InterferenceClasses) {
  const Point3d tri[3] = {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}};
  const Body prism = Body::extrusion(tri, nullptr, 3, Vector3d(0, 0, 1), Vector3d(0, 0, 2));
  Body overlapping = prism;
  overlapping.translate(Vector3d(1, 0.5, 1));
  Body sharing = prism;
  sharing.translate(Vector3d(0, 0, 2));  // only the top face in common
  Body apart = prism;
  apart.translate(Vector3d(0, 0, 2.5));
  EXPECT_EQ(prism.interfere(overlapping), kOverlapping);
  EXPECT_EQ(prism.interfere(sharing), kTouching);
  EXPECT_EQ(prism.interfere(apart), kApart);
  Body inside = Body::box(Point3d(0.2, 0.2, 0.5), Vector3d(0.5, 0.5, 0.5));
  EXPECT_EQ(prism.interfere(inside), kOverlapping);
}

TEST(BodyBoolean, BodiesApartOrOnlyTouching) {
  // A unit box against bodies that stay clear of it or meet it only in its boundary:
  // the difference is the box unchanged, the union holds both volumes, the
  // intersection is empty, whichever body comes first.
  const Body box = Body::box(Point3d(0, 0, 0), Vector3d(1, 1, 1));
  const struct {
    const char* name;
    Body other;
  } cases[] = {
      {"far box", Body::box(Point3d(5, 0, 0), Vector3d(1, 1, 1))},
      {"box on a face", Body::box(Point3d(1, 0, 0), Vector3d(2, 1, 1))},
      {"box on a corner", Body::box(Point3d(1, 1, 1), Vector3d(1, 1, 1))},
      {"cylinder beside", Body::cylinder(Line3d(Point3d(3, 0, 0), Point3d(5, 0, 0)), 1, 16)},
      {"cylinder around the box's reach", Body::cylinder(Line3d(Point3d(0.5, 0.5, 3), Point3d(0.5, 0.5, 2)), 5, 16)},
      {"cylinder on the top face", Body::cylinder(Line3d(Point3d(0.5, 0.5, 1), Point3d(0.5, 0.5, 2)), 0.25, 16)},
  };
  for (const auto& c : cases) {
    const double other = c.other.volume();
    for (bool boxFirst : {true, false}) {
      const Body& a = boxFirst ? box : c.other;
      const Body& b = boxFirst ? c.other : box;
      const std::string what = std::string(c.name) + (boxFirst ? ", box first" : ", box second");
      const Body difference = a - b;
      EXPECT_NEAR(difference.volume(), a.volume(), 1e-9 * a.volume()) << what;
      EXPECT_EQ(difference.vertexCount(), a.vertexCount()) << what;
      EXPECT_TRUE(difference.isValid()) << what;
      const Body both = a + b;
      EXPECT_NEAR(both.volume(), 1 + other, 1e-9 * (1 + other)) << what;
      EXPECT_TRUE(both.isValid()) << what;
      EXPECT_TRUE((a * b).isNull()) << what;
    }
  }
  // Along an edge only, the union is no 2-manifold: corefinement refuses it, the Nef path
  // makes it, the two boxes each with its own points at the common edge.
  Body joined = box;
  const long nefBefore = nefBooleanCount();
  joined += Body::box(Point3d(1, 1, 0), Vector3d(1, 1, 1));
  EXPECT_EQ(nefBooleanCount(), nefBefore + 1);
  EXPECT_NEAR(joined.volume(), 2, 1e-12);
  EXPECT_TRUE(joined.isValid());
  EXPECT_EQ(joined.vertexCount(), 16);
  EXPECT_TRUE((box * Body::box(Point3d(1, 1, 0), Vector3d(1, 1, 1))).isNull());
  EXPECT_NEAR((box - Body::box(Point3d(1, 1, 0), Vector3d(1, 1, 1))).volume(), 1, 1e-12);
}

namespace {

std::vector<std::tuple<double, double, double>> pointsOf(const Body& b) {
  std::vector<std::tuple<double, double, double>> out;
  for (Vertex* v = b.vertexList(); v; v = v->next()) out.emplace_back(v->point().x, v->point().y, v->point().z);
  return out;
}

// Two legs leaving the end of a duct along X at ±angle and the duct itself, united leg
// by leg and cut by a box: a chain of Booleans whose later steps meet the points the
// earlier ones constructed.
Body legsAndDuct(int n, double angle) {
  auto leg = [&](double side) {
    return Body::cylinder(
        Line3d(Point3d::kOrigin, Point3d(400 * std::cos(angle), side * 400 * std::sin(angle), 0)), 80, n);
  };
  Body b = leg(1) + leg(-1);
  b += Body::cylinder(Line3d(Point3d(-100, 0, 0), Point3d(0, 0, 0)), 100, n);
  b -= Body::box(Point3d(-7, -3, -5), Vector3d(11, 13, 17));
  return b;
}

}  // namespace

TEST(BodyBoolean, AResultKeepsTheKernelTrianglesAndMovesThem) {
  const Body box = Body::box(Point3d(0, 0, 0), Vector3d(100, 100, 100));
  EXPECT_EQ(box.kernelTriangles(), nullptr);
  Body joined = box + Body::cylinder(Line3d(Point3d(50, 50, -50), Point3d(50, 50, 150)), 30, 12);
  ASSERT_NE(joined.kernelTriangles(), nullptr);
  const TriangleSoup kept = *joined.kernelTriangles();
  // A closed mesh of the same solid, every triangle in one of the body's faces.
  EXPECT_NEAR(exactVolumeOf(kept), joined.volume(), 1e-6);
  for (int face : kept.source) {
    EXPECT_GE(face, 0);
    EXPECT_LT(face, joined.faceCount());
  }
  // Moved and mirrored with the body; copies share them.
  joined.translate(Vector3d(5, 0, 0));
  joined.transform(Transf3d::mirror(Point3d::kOrigin, Vector3d::kXDir));
  const Body copy = joined;
  EXPECT_EQ(copy.kernelTriangles(), joined.kernelTriangles());
  EXPECT_NEAR(exactVolumeOf(*joined.kernelTriangles()), joined.volume(), 1e-6);
  EXPECT_NEAR(joined.kernelTriangles()->points[0].x, -(kept.points[0].x + 5), 1e-12);
  // A moved vertex leaves them behind.
  joined.vertexList()->setPoint(joined.vertexList()->point() + Vector3d(0, 0, 1));
  EXPECT_EQ(joined.kernelTriangles(), nullptr);
  EXPECT_EQ(copy.kernelTriangles() != nullptr, true);
}

// Corefinement ranks boxes of equal bounds by the order they are made in, not by where
// they lie in memory: the same chain gives the same points wherever its bodies live.
TEST(BodyBoolean, TheSameChainGivesTheSameBodyWhereverItsBodiesLive) {
  const std::vector<std::tuple<double, double, double>> first = pointsOf(legsAndDuct(8, std::numbers::pi / 6));
  std::vector<std::unique_ptr<Body>> ballast;
  for (int i = 1; i < 40; ++i) ballast.push_back(std::make_unique<Body>(Body::box(Point3d::kOrigin, Vector3d(i, i, i))));
  EXPECT_EQ(pointsOf(legsAndDuct(8, std::numbers::pi / 6)), first);
}

// A sweep of the chain over resolutions and angles (the legs' rings touch at z = ±80
// whenever the resolution is a multiple of 4). At 6 and 10 facets the modeler still
// refuses several of these angles.
TEST(BodyBoolean, ChainsOfBooleansOnTouchingLegsStayClosed) {
  for (int n : {5, 7, 8, 9, 12, 16, 20, 24, 32})
    for (double degrees : {20.0, 30.0, 45.0, 60.0, 75.0}) {
      Body b;
      EXPECT_NO_THROW(b = legsAndDuct(n, degrees * std::numbers::pi / 180)) << n << " facets, " << degrees;
      EXPECT_TRUE(b.isValid()) << n << " facets, " << degrees;
      EXPECT_GT(b.volume(), 0) << n << " facets, " << degrees;
    }
}

// Two boxes that overlap, made one body without a Boolean: closed, but its faces cross.
// Interference refuses it as the Booleans do, rather than running corefinement on it.
TEST(BodyBoolean, InterferenceRefusesASelfIntersectingBody) {
  PolyMesh both = Body::box(Point3d(0, 0, 0), Vector3d(10, 10, 10)).toMesh();
  const PolyMesh second = Body::box(Point3d(5, 5, 5), Vector3d(10, 10, 10)).toMesh();
  const int base = static_cast<int>(both.points.size());
  both.points.insert(both.points.end(), second.points.begin(), second.points.end());
  for (PolyFace f : second.faces) {
    for (int& v : f.loop) v += base;
    both.faces.push_back(f);
  }
  const Body crossing = Body::fromMesh(both);
  ASSERT_TRUE(crossing.isValid());
  const Body probe = Body::box(Point3d(2, 2, 2), Vector3d(10, 10, 10));
  EXPECT_THROW(crossing.interfere(probe), ErrorCode);
  EXPECT_THROW(crossing + probe, ErrorCode);
}

// A duct with a branch at 60° whose end circle is cut off flush by the branch's inner
// pass. The two end circles lie on one plane, but their points, rotated to 60°, round
// off it apart from each other, so the difference keeps a solid thinner than rounding
// between them: its faces above and below come out on that one plane facing apart, and
// triangles made afresh from those faces overlap. Interference (like any Boolean) goes by
// the kernel's own triangles of the result, which close.
TEST(BodyBoolean, AShellCutFlushAtAnObliqueEndTakesInterference) {
  const double angle = std::numbers::pi / 3;
  const Vector3d along(std::cos(angle), std::sin(angle), 0);
  const Point3d end = Point3d(0, 0, 0) + along * 300;
  const auto saddle = [&](double duct, double branch) {
    return Body::cylinder(Line3d(Point3d(-800, 0, 0), Point3d(800, 0, 0)), duct, 16) +
           Body::cylinder(Line3d(Point3d(0, 0, 0), end), branch, 16);
  };
  for (double off : {0.0, -100.0}) {
    Body outer = saddle(225, 125), inner = saddle(199.5, 99.5);
    outer.translate(Vector3d(off, 0, 0));
    inner.translate(Vector3d(off, 0, 0));
    const Body shell = outer - inner;
    ASSERT_TRUE(shell.isValid()) << off;
    const Point3d ring = end + Vector3d(off, 0, 112) - along * 3;
    EXPECT_EQ(shell.interfere(Body::box(ring, Vector3d(6, 6, 6))), kOverlapping) << off;
    EXPECT_EQ(shell.interfere(Body::box(end + Vector3d(off, 0, 0) - along * 20, Vector3d(6, 6, 6))), kApart) << off;
    const double cut = shell.volume() - (shell - Body::box(ring, Vector3d(6, 6, 6))).volume();
    EXPECT_GT(cut, 1) << off;
    EXPECT_LT(cut, 216) << off;
  }
}

TEST(BodyBoolean, DegenerateOperandsAreRefusedAndLeaveTheBodyAsItWas) {
  // A cylinder of radius 0 keeps its fixed vertex layout, all its points on the
  // axis: a Boolean refuses it instead of handing corefinement triangles that
  // bound nothing.
  const Body box = Body::box(Point3d(-1, -1, -1), Vector3d(2, 2, 2));
  const Body needle =
      Body::cylinder(Line3d(Point3d(0, 0, 0), Point3d(3, 0, 0)), 0, 8);
  for (BooleanOp op :
       {BooleanOp::kUnion, BooleanOp::kDifference, BooleanOp::kIntersection}) {
    Body target = box;
    try {
      switch (op) {
      case BooleanOp::kUnion:
        target += needle;
        break;
      case BooleanOp::kDifference:
        target -= needle;
        break;
      case BooleanOp::kIntersection:
        target *= needle;
        break;
      }
      ADD_FAILURE() << "a Boolean took the needle, op " << static_cast<int>(op);
    } catch (ErrorCode code) {
      EXPECT_EQ(code, eInvalidBody);
    }
    EXPECT_NEAR(target.volume(), 8, 1e-12);
  }
}

// Solids apart from one another taken as one body of several lumps: a Boolean with it
// gives what one Boolean with each in turn gives, for a union, a difference and an
// intersection.
TEST(BodyBoolean, LumpsActAsEachOfTheirSolids) {
  const Body bar = Body::box(Point3d(0, 0, 0), Vector3d(10, 1, 1));
  const Body pieces[3] = {Body::box(Point3d(0.5, -1, -1), Vector3d(1, 3, 3)),
                          Body::box(Point3d(4, 0.25, 0.25), Vector3d(1, 0.5, 3)),
                          Body::cylinder(Line3d(Point3d(8, 0.5, -2), Point3d(8, 0.5, 3)), 0.3, 12)};
  const Body* all[3] = {&pieces[0], &pieces[1], &pieces[2]};
  const Body lumps = Body::lumps(all, 3);
  ASSERT_TRUE(lumps.isValid());
  EXPECT_EQ(lumps.faceCount(), pieces[0].faceCount() + pieces[1].faceCount() + pieces[2].faceCount());
  for (int op = 0; op < 3; ++op) {
    Body one = bar, each = bar;
    if (op == 0) {
      one += lumps;
      for (const Body& p : pieces) each += p;
    } else if (op == 1) {
      one -= lumps;
      for (const Body& p : pieces) each -= p;
    } else {
      one *= lumps;
      each = bar * pieces[0] + bar * pieces[1] + bar * pieces[2];
    }
    EXPECT_TRUE(one.isValid()) << op;
    EXPECT_NEAR(one.volume(), each.volume(), 1e-9 * each.volume()) << op;
    EXPECT_EQ(one.faceCount(), each.faceCount()) << op;
  }
}
