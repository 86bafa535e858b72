/*
 * Checks the solids that Body's builders make by comparing vertex positions, element counts,
 * volumes and validity with values worked out by hand or taken from a second construction. Each
 * test makes its own bodies and reads them through the linked vertex and face lists and the
 * circular edge loop of a face. Several tests index the vertex list directly, so a builder that
 * lists the same points in another order fails here. The later tests cover transforms, refused
 * input, edge pairing and extrusions of several sections.
 */
#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>
#include <numbers>

#include "modeler/Body.h"
#include "modeler/PolyMesh.h"

using namespace AModeler;

namespace {

// A solid without through holes gives 2; the eight-sided cylinder has 16 - 24 + 10. A face with a
// hole keeps to this because a bridge edge joins the hole to the outer loop: two stepped squares
// give 16 - 25 + 11, the bridge being the 25th edge.
int eulerCharacteristic(const Body& b) { return b.vertexCount() - b.edgeCount() + b.faceCount(); }

// Keeps the list order, which tests index directly, and copies the points, so a result outlasts a
// later transform of the body.
std::vector<Point3d> vertices(const Body& b) {
  std::vector<Point3d> out;
  for (Vertex* v = b.vertexList(); v; v = v->next()) out.push_back(v->point());
  return out;
}

}  // namespace

TEST(BodyPrimitives, CylinderAlongXListsFarRingFirstFromPlusYTowardsPlusZ) {
  const Body c = Body::cylinder(Line3d(Point3d(-250, 0, 0), Point3d(250, 0, 0)), 50, 8);
  const auto v = vertices(c);
  ASSERT_EQ(v.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    // The far ring fills 0 to 7 and the near ring 8 to 15, and i % 8 restarts the angle: i = 10 is
    // a quarter turn, at y = 0, z = 50.
    const double a = 2 * std::numbers::pi * (i % 8) / 8;
    EXPECT_NEAR(v[i].x, i < 8 ? 250 : -250, 1e-12);
    EXPECT_NEAR(v[i].y, 50 * std::cos(a), 1e-12);
    EXPECT_NEAR(v[i].z, 50 * std::sin(a), 1e-12);
  }
  // A regular n-gon of radius r has area n/2 · r² · sin(2π/n), here about 7071 and not the
  // circle's 7854; times the length 500 that is about 3,535,534.
  const double expected = 4 * 50.0 * 50.0 * std::sin(std::numbers::pi / 4) * 500;
  EXPECT_NEAR(c.volume(), expected, 1e-9 * expected);
  EXPECT_TRUE(c.isValid());
  EXPECT_EQ(c.faceCount(), 10);
  EXPECT_EQ(eulerCharacteristic(c), 2);
}

TEST(BodyPrimitives, RingPointsAtQuarterTurnsAreExact) {
  // Off the origin, cos(π/2) ≈ 6e-17 times the radius would move y = 100 by one unit
  // in the last place: the point would miss the edge it is built to meet.
  const Point3d c(-250, 100, 40);
  const double r = 150;
  // Multiples of four, so that q * n / 4 is a whole step: for n = 12 the quarters sit at 12, 15,
  // 18 and 21.
  for (int n : {4, 8, 12, 16, 32}) {
    const Body cylinder = Body::cylinder(Line3d(c, c + Vector3d(500, 0, 0)), r, n);
    // The axis is oblique, but the base normal is X, so the first circle lies in the cylinder's
    // end plane and must have the same points.
    const Body cone = Body::cone(Line3d(c, Point3d(250, 300, 90)), Vector3d::kXDir, r, r / 2, n);
    const auto v = vertices(cylinder);
    const auto w = vertices(cone);
    const double x = c.x;  // the near ring comes second
    const Point3d quarter[4] = {{x, c.y + r, c.z}, {x, c.y, c.z + r}, {x, c.y - r, c.z}, {x, c.y, c.z - r}};
    for (int q = 0; q < 4; ++q) {
      EXPECT_EQ(v[n + q * n / 4], quarter[q]) << n << " facets, quarter " << q;
      EXPECT_EQ(w[n + q * n / 4], quarter[q]) << n << " facets, quarter " << q;
    }
  }
  const Body reducer = Body::rectangleToCircleReducer(Point3d(-300, -300, 0), Vector2d(600, 600),
                                                      Line3d(Point3d(0, 100, 400), Point3d(0, 100, 500)), r, 16);
  for (const Point3d& p : {Point3d(r, 100, 400), Point3d(0, 100 + r, 400), Point3d(-r, 100, 400), Point3d(0, 100 - r, 400)}) {
    bool found = false;
    for (const Point3d& q : vertices(reducer)) found = found || q == p;
    EXPECT_TRUE(found) << "(" << p.x << ", " << p.y << ", " << p.z << ")";
  }
}

TEST(BodyPrimitives, CylinderSideEdgesAreApproximatingAndCircleEdgesSharp) {
  const Body c = Body::cylinder(Line3d(Point3d(0, 0, 0), Point3d(0, 0, 10)), 1, 6);
  int approximating = 0, sharp = 0;
  for (Face* f = c.faceList(); f; f = f->next()) {
    Edge* e = f->edgeLoop();
    // The loop is circular and has no null end, so the first edge is handled before the test
    // against the start.
    do {
      (e->isApproximating() ? approximating : sharp)++;
      EXPECT_EQ(e->isApproximating(), e->isFlagOn(Entity::kSmoothFlag));
      e = e->next();
    } while (e != f->edgeLoop());
  }
  EXPECT_EQ(approximating, 12);  // 6 side edges, both halves
  // Twelve edges on the two circles, met once from a side and once from an end.
  EXPECT_EQ(sharp, 24);
}

TEST(BodyPrimitives, BoxWithNegativeSizeExtendsBackwards) {
  // The box spans x -2 to 0, y 0 to 3 and z -4 to 0; its list starts at the least corner and
  // finishes at the greatest.
  const Body b = Body::box(Point3d(0, 0, 0), Vector3d(-2, 3, -4));
  const auto v = vertices(b);
  ASSERT_EQ(v.size(), 8u);
  EXPECT_EQ(v[0], Point3d(-2, 0, -4));
  EXPECT_EQ(v[7], Point3d(0, 3, 0));
  EXPECT_DOUBLE_EQ(b.volume(), 24);
  EXPECT_TRUE(b.isValid());
  for (Face* f = b.faceList(); f; f = f->next()) {
    // Outward: the plane puts the box's centre behind every face.
    EXPECT_LT(f->plane().signedDistance(Point3d(-1, 1.5, -2)), 0);
    EXPECT_EQ(f->edgeCount(), 4);
  }
}

TEST(BodyPrimitives, ConeFrustumVolume) {
  const int n = 64;
  const Body c = Body::cone(Line3d(Point3d(0, 0, 0), Point3d(0, 0, 3)), 2, 1, n);
  const double k = 0.5 * n * std::sin(2 * std::numbers::pi / n);  // n-gon area per r²
  // Frustum volume is height/3 · k · (R² + R·r + r²) with R = 2 and r = 1; k is about 3.1365,
  // which gives about 21.956.
  const double expected = 3.0 / 3 * k * (4 + 2 + 1);
  EXPECT_NEAR(c.volume(), expected, 1e-9 * expected);
  EXPECT_TRUE(c.isValid());
}

TEST(BodyPrimitives, ObliqueConeKeepsEndCirclesNormalToBaseNormal) {
  const Body c = Body::cone(Line3d(Point3d(0, 0, 0), Point3d(10, 0, 3)), Vector3d(1, 0, 0), 2, 1, 8);
  // Circles square to the slanting axis would spread the first ring up to about 0.57 either way in
  // x; with the base normal X the rings stay at x = 0 and x = 10.
  for (const Point3d& p : vertices(c)) EXPECT_TRUE(std::fabs(p.x) < 1e-12 || std::fabs(p.x - 10) < 1e-12);
  EXPECT_TRUE(c.isValid());
}

TEST(BodyPrimitives, StadiumExtrusionAreaIsRectanglePlusPolygon) {
  // w 300, h 100 along Y/Z, extruded along X, semicircles at ±Y.
  const double w = 300, h = 100, L = 50;
  const double c = (w - h) / 2;
  const Point3d pts[4] = {{0, -c, h / 2}, {0, -c, -h / 2}, {0, c, -h / 2}, {0, c, h / 2}};
  // Entry i describes the edge from point i to the next. The edges at -Y and +Y are arcs about the
  // given centres with 8 facets to a full turn, so a half circle has 4; the empty entries are
  // straight edges.
  const PolygonVertexData vd[4] = {PolygonVertexData(Point3d(0, -c, 0), 8), {},
                                   PolygonVertexData(Point3d(0, c, 0), 8), {}};
  const Body b = Body::extrusion(pts, vd, 4, Vector3d(1, 0, 0), Vector3d(L, 0, 0));
  const double ngon = 0.5 * 8 * (h / 2) * (h / 2) * std::sin(2 * std::numbers::pi / 8);
  const double area = (w - h) * h + ngon;
  EXPECT_NEAR(b.volume(), area * L, 1e-9 * area * L);
  EXPECT_TRUE(b.isValid());
  // A half circle in 4 facets adds 3 points between its ends: 10 points a section, 20 in all.
  EXPECT_EQ(b.vertexCount(), 2 * (4 + 2 * 3));
  double ymin = 1e9;
  for (const Point3d& p : vertices(b)) ymin = std::fmin(ymin, p.y);
  EXPECT_NEAR(ymin, -w / 2, 1e-9);  // the arc passes the −Y extreme
}

TEST(BodyPrimitives, BulgeArcsMakeTheSameQuarterDisc) {
  const double r = 10;
  const Point3d pts[3] = {{0, 0, 0}, {0, r, 0}, {-r, 0, 0}};
  const PolygonVertexData arc[3] = {{}, PolygonVertexData(Point3d(0, 0, 0), 16), {}};
  // A bulge is the tangent of a quarter of the arc's angle, so a quarter turn needs tan(π/8);
  // positive means counter-clockwise, the same way round as the arc about the origin.
  const PolygonVertexData bulge[3] = {{}, PolygonVertexData(PolygonVertexData::kBulge, std::tan(std::numbers::pi / 8), 16), {}};
  const Body a = Body::extrusion(pts, arc, 3, Vector3d(0, 0, 1), Vector3d(0, 0, 2));
  const Body b = Body::extrusion(pts, bulge, 3, Vector3d(0, 0, 1), Vector3d(0, 0, 2));
  EXPECT_EQ(a.vertexCount(), 2 * (3 + 3));
  EXPECT_NEAR(a.volume(), b.volume(), 1e-9);
  // Four triangles of area r²/2 · sin(22.5°) times the height 2, about 153.07.
  EXPECT_NEAR(a.volume(), 2 * 0.5 * 4 * r * r * std::sin(std::numbers::pi / 8), 1e-9);
}

TEST(BodyPrimitives, RevolutionRingsRunFromEndToStartOuterTopFirst) {
  const double H = 2, W = 4, rho = 10;
  const Point3d profile[4] = {{rho - W / 2, 0, -H / 2}, {rho + W / 2, 0, -H / 2},
                              {rho + W / 2, 0, H / 2}, {rho - W / 2, 0, H / 2}};
  const double theta = std::numbers::pi / 2;
  const Body b = Body::axisRevolution(profile, nullptr, 4, Vector3d(0, 1, 0),
                                      Line3d(Point3d(0, 0, 0), Point3d(0, 0, 1)), theta, 16);
  const auto v = vertices(b);
  // The turn is open, so 4 steps need 5 rings of four points, with the start ring last, at 16 to
  // 19.
  ASSERT_EQ(v.size(), 4u * 5);  // 4 steps for a quarter turn at 16 per turn
  // End ring at θ: outer top, inner top, inner bottom, outer bottom.
  const double c = std::cos(theta), s = std::sin(theta);
  const Point3d endRing[4] = {{(rho + 2) * c, (rho + 2) * s, 1}, {(rho - 2) * c, (rho - 2) * s, 1},
                              {(rho - 2) * c, (rho - 2) * s, -1}, {(rho + 2) * c, (rho + 2) * s, -1}};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(v[i].isEqualTo(endRing[i], 1e-9)) << i;
  EXPECT_TRUE(v[16].isEqualTo(Point3d(rho + 2, 0, 1), 1e-12));
  EXPECT_TRUE(b.isValid());
  EXPECT_GT(b.volume(), 0);
}

TEST(BodyPrimitives, ElbowWithTinyInnerRadiusIsValid) {
  // The bend radius exceeds the tube radius by 0.0001, so the facets on the inside of the bend are
  // nearly degenerate but must still make a valid body.
  const double R = 50.0001, r = 50;
  const Body e = Body::reducingElbow(Point3d(0, 0, 0), Point3d(0, R, 0), Point3d(R, 0, 0), r, r, 16, 8);
  EXPECT_TRUE(e.isValid());
  EXPECT_EQ(e.vertexCount(), 17 * 8);
  EXPECT_GT(e.volume(), 0);
}

TEST(BodyPrimitives, SweepAndSkinGiveClosedSolids) {
  const Body disc = Body::circleFace(Point3d(0, 0, 0), Vector3d(1, 0, 0), 5, 12);
  const Point3d path[3] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}};
  const Body pipe = Body::extrusionAlongPath(disc, path, 3);
  EXPECT_TRUE(pipe.isValid());
  // Three path points give three rings of 12: the corner takes a single ring shared by both legs.
  EXPECT_EQ(pipe.vertexCount(), 36);
  const Body disc2 = Body::circleFace(Point3d(50, 0, 0), Vector3d(1, 0, 0), 3, 12);
  const Body* profiles[2] = {&disc, &disc2};
  const Body skin = Body::skin(profiles, 2);
  EXPECT_TRUE(skin.isValid());
  EXPECT_GT(skin.volume(), 0);
}

TEST(BodyPrimitives, MirrorKeepsFacesOutward) {
  Body b = Body::box(Point3d(0, 0, 0), Vector3d(1, 2, 3));
  // A reflection reverses the sense in which a loop runs, so the faces stay outward only if the
  // transform makes up for it. The box now spans x -1 to 0, with its centre at (-0.5, 1, 1.5).
  b.transform(Transf3d::mirror(Point3d(0, 0, 0), Vector3d(1, 0, 0)));
  EXPECT_NEAR(b.volume(), 6, 1e-12);
  EXPECT_TRUE(b.isValid());
  for (Face* f = b.faceList(); f; f = f->next())
    EXPECT_LT(f->plane().signedDistance(Point3d(-0.5, 1, 1.5)), 0);
}

TEST(BodyPrimitives, CopyIsDeepAndRotateMovesVertices) {
  Body a = Body::box(Point3d(0, 0, 0), Vector3d(1, 1, 1));
  Body* b = a.copy();
  a.rotate(Line3d(Point3d(0, 0, 0), Point3d(0, 0, 1)), std::numbers::pi / 2);
  // The second vertex of the box is (1, 0, 0). The quarter turn takes the original's to (0, 1, 0),
  // and the copy's must not follow.
  EXPECT_TRUE(b->vertexList()->next()->point().isEqualTo(Point3d(1, 0, 0)));
  EXPECT_TRUE(a.vertexList()->next()->point().isEqualTo(Point3d(0, 1, 0), 1e-12));
  EXPECT_EQ(b->faceList()->body(), b);
  delete b;
}

// Where more than two faces meet at an edge, a half-edge a -> b pairs with the first
// b -> a made and with no later one, and stays alone when that one is taken.
TEST(BodyPrimitives, AnEdgeOfManyFacesPairsItsFirstTwoHalves) {
  PolyMesh m;
  for (const Point3d& p : {Point3d(0, 0, 0), Point3d(1, 0, 0), Point3d(0, 1, 0), Point3d(0, -1, 0), Point3d(0, 0, 1),
                           Point3d(0, 0, -1)})
    m.addPoint(p);
  m.addFace({0, 1, 2});  // 0 -> 1 first
  m.addFace({1, 0, 3});  // the first 1 -> 0
  m.addFace({1, 0, 4});  // 1 -> 0 again: its first 0 -> 1 is taken
  m.addFace({0, 1, 5});  // 0 -> 1 again: its first 1 -> 0 is taken
  const Body b = Body::fromMesh(m);
  std::vector<const Edge*> along;  // the half-edge of each face between points 0 and 1
  for (const Face* f = b.faceList(); f; f = f->next()) {
    const Edge* e = f->edgeLoop();
    // Walks to the half-edge whose ends are points 0 and 1, in either direction. It stops because
    // all four faces have that edge; on a face without it the walk would not end.
    while (!((e->point().isEqualTo(Point3d(0, 0, 0)) || e->point().isEqualTo(Point3d(1, 0, 0))) &&
             (e->next()->point().isEqualTo(Point3d(0, 0, 0)) || e->next()->point().isEqualTo(Point3d(1, 0, 0)))))
      e = e->next();
    along.push_back(e);
  }
  ASSERT_EQ(along.size(), 4u);
  EXPECT_EQ(along[0]->partner(), along[1]);
  EXPECT_EQ(along[1]->partner(), along[0]);
  // The last two halves run in opposite directions and are both free, yet they are not joined: the
  // first opposite half is the one that counts, and it is taken.
  EXPECT_EQ(along[2]->partner(), nullptr);
  EXPECT_EQ(along[3]->partner(), nullptr);
}

// A bend costs what its facets cost: each facet's flatness test used to look at every
// point of the mesh, so four times the facets took sixteen times as long per facet.
TEST(BodyPrimitives, AFinerBendCostsNoMorePerFacet) {
  // Thread CPU time leaves out waiting, and the least of three runs drops the slower ones.
  // Dividing by the face count makes meshes of different size comparable.
  auto secondsPerFace = [](int around) {
    double least = std::numeric_limits<double>::infinity();
    int faces = 0;
    for (int run = 0; run < 3; ++run) {
      timespec t0{}, t1{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
      const Body bend = Body::reducingElbow(Point3d(0, 0, 0), Point3d(0, 300, 0), Point3d(300, 0, 0), 100, 100,
                                            2 * around, around);
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
      // The nanosecond part may be negative and the seconds make up for it: 1.9 s to 2.1 s is 1 -
      // 0.8 = 0.2.
      least = std::min(least, static_cast<double>(t1.tv_sec - t0.tv_sec) + 1e-9 * static_cast<double>(t1.tv_nsec - t0.tv_nsec));
      faces = bend.faceCount();
    }
    return least / faces;
  };
  // The grids are 64 by 32 and 256 by 128, 16 times the facets. Equal cost per face gives a ratio
  // near 1, a cost growing with the number of points about 16; the limit of 4 leaves room for
  // timing noise.
  const double coarse = secondsPerFace(32), fine = secondsPerFace(128);
  EXPECT_LT(fine, 4 * coarse) << coarse << " s per face at 32, " << fine << " at 128";
}

TEST(BodyPrimitives, BadArgumentsThrow) {
  EXPECT_THROW(Body::cylinder(Line3d(Point3d(0, 0, 0), Point3d(0, 0, 0)), 1, 8), ErrorCode);
  EXPECT_THROW(Body::cylinder(Line3d(Point3d(0, 0, 0), Point3d(0, 0, 1)), 1, 2), ErrorCode);
  const Point3d pts[4] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  EXPECT_THROW(Body::convexHull(pts, 4), ErrorCode);
}

TEST(BodyPrimitives, ShearedBodyRecomputesItsPlanes) {
  Body box = Body::box(Point3d(0, 0, 0), Vector3d(1, 1, 1));
  Transf3d shear;
  shear.m[0][1] = 1;  // x += y: the side faces tilt
  // The corner (1, 1, 0) moves to (2, 1, 0), which is 1 away from the old plane x = 1, so planes
  // kept from before the transform would fail below.
  box.transform(shear);
  for (Face* f = box.faceList(); f; f = f->next()) {
    Edge* e = f->edgeLoop();
    do {
      EXPECT_NEAR(f->plane().signedDistance(e->point()), 0, 1e-12);
      e = e->next();
    } while (e != f->edgeLoop());
  }
}

TEST(BodyPrimitives, NonFiniteMeasuresBuildNoBody) {
  // A NaN or an infinity in any measure is refused as input, never built into
  // points that the exact kernel would later stop the process on.
  const double nan = std::nan(""), inf = INFINITY;
  const Point3d o = Point3d::kOrigin;
  const Point3d square[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const Point3d badSquare[4] = {{0, 0, 0}, {nan, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const PolygonVertexData badBulge[4] = {
      {PolygonVertexData::kBulge, nan, 8}, {}, {}, {}};
  // Wrapping each build in a function delays it until the loop calls it inside its try block. The
  // lambdas capture by reference, which holds because the points they use are declared before the
  // table.
  const struct {
    const char *what;
    std::function<Body()> build;
  } cases[] = {
      {"box of NaN size", [&] { return Body::box(o, Vector3d(nan, 1, 1)); }},
      {"cylinder of NaN radius",
       [&] { return Body::cylinder(Line3d(o, Point3d(1, 0, 0)), nan, 8); }},
      {"cylinder to infinity",
       [&] { return Body::cylinder(Line3d(o, Point3d(inf, 0, 0)), 1, 8); }},
      {"cone of infinite radius",
       [&] { return Body::cone(Line3d(o, Point3d(1, 0, 0)), 1, inf, 8); }},
      {"elbow of infinite radius",
       [&] {
         return Body::reducingElbow(o, Point3d(inf, 1, 0), Point3d(1, 0, 0),
                                    0.1, 0.1, 8, 8);
       }},
      {"elbow of NaN radius",
       [&] {
         return Body::reducingElbow(o, Point3d(0, 1, 0), Point3d(1, 0, 0), nan,
                                    0.1, 8, 8);
       }},
      {"extrusion of a NaN point",
       [&] {
         return Body::extrusion(badSquare, nullptr, 4, Vector3d(0, 0, 1),
                                Vector3d(0, 0, 1));
       }},
      {"extrusion along NaN",
       [&] {
         return Body::extrusion(square, nullptr, 4, Vector3d(0, 0, 1),
                                Vector3d(0, 0, nan));
       }},
      {"extrusion of a NaN bulge",
       [&] {
         return Body::extrusion(square, badBulge, 4, Vector3d(0, 0, 1),
                                Vector3d(0, 0, 1));
       }},
      {"revolution by NaN",
       [&] {
         return Body::axisRevolution(
             square, nullptr, 4, Vector3d(0, 0, 1),
             Line3d(Point3d(-1, 0, 0), Vector3d(0, 1, 0)), nan, 8);
       }},
      {"revolution by infinity",
       [&] {
         return Body::axisRevolution(
             square, nullptr, 4, Vector3d(0, 0, 1),
             Line3d(Point3d(-1, 0, 0), Vector3d(0, 1, 0)), inf, 8);
       }},
      {"circle face of NaN radius",
       [&] { return Body::circleFace(o, Vector3d(0, 0, 1), nan, 8); }},
      {"hull of a NaN point",
       [&] {
         // The first four points already span a tetrahedron, so the hull must be refused for the
         // fifth alone.
         const Point3d pts[5] = {
             {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {nan, 1, 1}};
         return Body::convexHull(pts, 5);
       }},
  };
  for (const auto &c : cases) {
    try {
      const Body b = c.build();
      ADD_FAILURE() << c.what << " built a body";
    } catch (ErrorCode code) {
      EXPECT_EQ(code, eInvalidInput) << c.what;
    }
  }
}

TEST(BodyPrimitives, ANonFiniteTransformMovesNothing) {
  Body b = Body::box(Point3d::kOrigin, Vector3d(1, 2, 3));
  // The boxes overlap by half a unit, so the union spans x 0 to 1.5, and taking b away at the end
  // leaves 0.5 · 2 · 3 = 3.
  Body moved =
      b + Body::box(Point3d(0.5, 0, 0),
                    Vector3d(1, 2, 3)); // holds the kernel's triangles too
  for (const double bad : {std::nan(""), static_cast<double>(INFINITY)}) {
    for (Body *body : {&b, &moved}) {
      // Comparing with a snapshot also catches a transform that throws after it has moved some of
      // the vertices.
      const std::vector<Point3d> before = vertices(*body);
      EXPECT_THROW(body->translate(Vector3d(bad, 0, 0)), ErrorCode);
      EXPECT_THROW(
          body->rotate(Line3d(Point3d::kOrigin, Vector3d(0, 0, 1)), bad),
          ErrorCode);
      EXPECT_EQ(vertices(*body), before);
    }
  }
  // The unchanged body still takes part in Booleans.
  EXPECT_NEAR((moved - b).volume(), 0.5 * 2 * 3, 1e-9);
}

namespace {

// A square of side s about the X axis in the plane x = 0, counter-clockwise about +X
// unless turned.
std::vector<Point3d> square(double s, bool clockwise) {
  std::vector<Point3d> p = {{0, -s / 2, -s / 2}, {0, s / 2, -s / 2}, {0, s / 2, s / 2}, {0, -s / 2, s / 2}};
  if (clockwise) std::reverse(p.begin(), p.end());
  return p;
}

// The faces of the body by kind: flat faces that hold bridges, other flat faces, facets
// of curved surfaces.
struct FaceKinds {
  int bridged = 0, flat = 0, facets = 0;
  bool operator==(const FaceKinds&) const = default;
};

// A facet of a curved surface counts as such even if its loop has a bridge; the bridge matters
// only where the surface number is 0. There it shows that the flat face has a hole joined to its
// outer loop.
FaceKinds faceKinds(const Body& b) {
  FaceKinds k;
  for (const Face* f = b.faceList(); f; f = f->next()) {
    bool bridge = false;
    const Edge* e = f->edgeLoop();
    do {
      bridge = bridge || e->isBridge();
      e = e->next();
    } while (e != f->edgeLoop());
    (f->surface() != 0 ? k.facets : bridge ? k.bridged : k.flat)++;
  }
  return k;
}

}  // namespace

// Squares one after another along X: the same solid, faces and kinds as the union of their
// prisms, whichever way the sections turn and whether they grow or shrink.
TEST(BodyPrimitives, SteppedExtrusionIsTheUnionOfItsPrisms) {
  const struct {
    std::vector<double> sides, lengths;
    bool clockwise;
  } cases[] = {
      {{2, 4}, {1, 0.5}, false},
      {{4, 2}, {1, 0.5}, true},
      {{3, 2, 3}, {0.5, 4, 0.5}, false},
      {{3}, {2}, true},
  };
  for (const auto& c : cases) {
    std::vector<Point3d> points;
    Body united;
    double at = 0;
    // The sections all lie at x = 0 and are appended one after another, four points each; the
    // lengths alone place them along X. The separate prisms have to be moved there.
    for (size_t k = 0; k < c.sides.size(); ++k) {
      const std::vector<Point3d> section = square(c.sides[k], c.clockwise);
      points.insert(points.end(), section.begin(), section.end());
      Body prism = Body::extrusion(section.data(), nullptr, 4, Vector3d(1, 0, 0), Vector3d(c.lengths[k], 0, 0));
      prism.translate(Vector3d(at, 0, 0));
      united += prism;
      at += c.lengths[k];
    }
    const int steps = static_cast<int>(c.sides.size());
    const Body stepped = Body::steppedExtrusion(points.data(), nullptr, 4, steps, Vector3d(1, 0, 0), c.lengths.data());
    EXPECT_TRUE(stepped.isValid());
    EXPECT_NEAR(stepped.volume(), united.volume(), 1e-12 * united.volume());
    EXPECT_EQ(faceKinds(stepped), faceKinds(united));
    // A change of size makes one face with a hole, a section has four sides, and the two ends are
    // whole: three sections give 2 and 14, one section 0 and 6.
    EXPECT_EQ(faceKinds(stepped), (FaceKinds{steps - 1, 4 * steps + 2, 0}));
    EXPECT_EQ(eulerCharacteristic(stepped), 2);
  }
}

// Flat ovals (their half circles joined by the flats into one smooth surface) and the
// same grown: each section's sides one surface of their own, the step flat with a hole.
TEST(BodyPrimitives, SteppedExtrusionOfFlatOvalsHasOneSurfacePerSection) {
  std::vector<Point3d> points;
  std::vector<PolygonVertexData> data;
  for (double g : {0.0, 20.0}) {
    // The height grows from 100 to 120 while the arc centres stay at y = ±100, so the second oval
    // surrounds the first at an even distance of 10.
    const double h = 100 + g, c = 100;
    for (const Point3d& p : {Point3d(0, -c, h / 2), Point3d(0, -c, -h / 2), Point3d(0, c, -h / 2), Point3d(0, c, h / 2)})
      points.push_back(p);
    for (const PolygonVertexData& d : {PolygonVertexData(Point3d(0, -c, 0), 8), PolygonVertexData(),
                                       PolygonVertexData(Point3d(0, c, 0), 8), PolygonVertexData()})
      data.push_back(d);
  }
  const double lengths[2] = {50, 5};
  const Body b = Body::steppedExtrusion(points.data(), data.data(), 4, 2, Vector3d(1, 0, 0), lengths);
  ASSERT_TRUE(b.isValid());
  // One step with a hole and two ends. An oval has 4 + 4 facets on its half circles and 2 flats
  // that belong to the same curved surface: 10 a section, 20 in all.
  EXPECT_EQ(faceKinds(b), (FaceKinds{1, 2, 20}));
  auto area = [](double h) { return 200 * h + 0.5 * 8 * (h / 2) * (h / 2) * std::sin(2 * std::numbers::pi / 8); };
  EXPECT_NEAR(b.volume(), area(100) * 50 + area(120) * 5, 1e-9 * b.volume());
  std::vector<int> surfaces;
  for (const Face* f = b.faceList(); f; f = f->next())
    if (f->surface() != 0 && std::find(surfaces.begin(), surfaces.end(), f->surface()) == surfaces.end())
      surfaces.push_back(f->surface());
  EXPECT_EQ(surfaces.size(), 2u);
  const double bad[2] = {50, 0};
  EXPECT_THROW(Body::steppedExtrusion(points.data(), data.data(), 4, 2, Vector3d(1, 0, 0), bad), ErrorCode);
}

// A thin prism running the whole length with larger ones flush with its ends: split ends
// give the faces of that union, each end a rim round the thin prism's end face.
TEST(BodyPrimitives, SteppedExtrusionWithSplitEndsIsTheUnionOfADuctAndItsRings) {
  const double sides[3] = {4, 2, 4}, lengths[3] = {0.5, 3, 0.5};
  std::vector<Point3d> points;
  for (double side : sides) {
    const std::vector<Point3d> section = square(side, false);
    points.insert(points.end(), section.begin(), section.end());
  }
  const Body stepped = Body::steppedExtrusion(points.data(), nullptr, 4, 3, Vector3d(1, 0, 0), lengths, true);
  const std::vector<Point3d> thin = square(2, false), wide = square(4, false);
  Body united = Body::extrusion(thin.data(), nullptr, 4, Vector3d(1, 0, 0), Vector3d(4, 0, 0));
  for (double at : {0.0, 3.5}) {
    Body ring = Body::extrusion(wide.data(), nullptr, 4, Vector3d(1, 0, 0), Vector3d(0.5, 0, 0));
    ring.translate(Vector3d(at, 0, 0));
    united += ring;
  }
  ASSERT_TRUE(stepped.isValid());
  EXPECT_NEAR(stepped.volume(), united.volume(), 1e-12 * united.volume());
  EXPECT_EQ(faceKinds(stepped), faceKinds(united));
  // Bridged are two steps and two end rims; flat are 12 sides and the thin prism's two end faces.
  // Unsplit, the ends are two whole faces, which leaves 14 flat and the steps alone bridged.
  EXPECT_EQ(faceKinds(stepped), (FaceKinds{4, 14, 0}));
  EXPECT_EQ(eulerCharacteristic(stepped), 2);
  // Without split ends each end is one face.
  EXPECT_EQ(faceKinds(Body::steppedExtrusion(points.data(), nullptr, 4, 3, Vector3d(1, 0, 0), lengths)),
            (FaceKinds{2, 14, 0}));
}
