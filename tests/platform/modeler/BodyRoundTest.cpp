// The sphere, the torus and the section by a plane.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "modeler/Body.h"

using namespace AModeler;

namespace {

std::vector<Point3d> vertices(const Body& b) {
  std::vector<Point3d> out;
  for (Vertex* v = b.vertexList(); v; v = v->next()) out.push_back(v->point());
  return out;
}

}  // namespace

TEST(BodyRound, SphereHasPolesAndRingsAndApproachesItsVolume) {
  const Point3d c(10, 20, 30);
  const Body s = Body::sphere(c, 100, 16);
  const auto v = vertices(s);
  // Sixteen segments a turn give eight steps from pole to pole, hence 7 rings of 16 between the
  // two poles, 114 points in all. Ring k, counted from 0, starts at 1 + 16k.
  ASSERT_EQ(v.size(), 2u + 7 * 16);
  EXPECT_EQ(v.front(), Point3d(10, 20, 130));
  EXPECT_EQ(v.back(), Point3d(10, 20, -70));
  EXPECT_NEAR(v[1 + 3 * 16].z, 30, 1e-12) << "the fourth ring is the equator";
  EXPECT_NEAR(v[1 + 3 * 16].x, 110, 1e-12) << "starting on +X";
  for (const Point3d& p : v) EXPECT_NEAR(p.distanceTo(c), 100, 1e-9);
  EXPECT_TRUE(s.isValid());
  const double ball = 4.0 / 3.0 * std::numbers::pi * 1e6;
  // The vertices lie on the sphere, so the solid is inscribed and stays below the ball's volume.
  EXPECT_LT(s.volume(), ball);
  EXPECT_GT(s.volume(), 0.9 * ball);
  for (const Face* f = s.faceList(); f; f = f->next()) EXPECT_EQ(f->surface(), s.faceList()->surface());
}

TEST(BodyRound, TorusTakesRingStepsFirstAndTubeStepsSecond) {
  const Body t = Body::torus(Line3d(Point3d(0, 0, 0), Vector3d(0, 0, 1)), 200, 50, 16, 8);
  const auto v = vertices(t);
  ASSERT_EQ(v.size(), 16u * 8);
  // Rounding to millionths of a radian lets the 8 points of one tube ring, equal but for rounding
  // error, count as a single direction.
  std::set<long> around;
  for (const Point3d& p : v) around.insert(std::lround(std::atan2(p.y, p.x) * 1e6));
  EXPECT_EQ(around.size(), 16u);
  EXPECT_EQ(v[0], Point3d(250, 0, 0)) << "ring start +X for an axis along Z, outward first";
  EXPECT_NEAR(v[2].z, 50, 1e-12) << "then towards the axis direction";
  EXPECT_TRUE(t.isValid());
  // The volume of a round torus is 2π²·R·r², about 9,869,604 for R = 200 and r = 50.
  const double ring = 2 * std::numbers::pi * std::numbers::pi * 200 * 50 * 50;
  EXPECT_LT(t.volume(), ring);
  EXPECT_GT(t.volume(), 0.8 * ring);
  // A tube as thick as the ring radius would touch the axis, and is refused.
  EXPECT_THROW(Body::torus(Line3d(Point3d(0, 0, 0), Vector3d(0, 0, 1)), 50, 50, 16, 8), ErrorCode);
}

TEST(BodyRound, SectionKeepsThePartBehindThePlane) {
  struct Case {
    Plane plane;
    double volume;
  } cases[] = {
      {Plane(Point3d(30, 0, 0), Vector3d(1, 0, 0)), 30 * 100 * 100},
      {Plane(Point3d(30, 0, 0), Vector3d(-1, 0, 0)), 70 * 100 * 100},
      {Plane(Point3d(0, 0, 100), Vector3d(0, 0, 1)), 100 * 100 * 100},  // in a face: all of it
      {Plane(Point3d(0, 0, 0), Vector3d(0, 0, 1)), 0},                   // all in front
      {Plane(Point3d(50, 0, 50), Vector3d(1, 0, 1)), 0.5 * 100 * 100 * 100},
  };
  for (const Case& c : cases) {
    Body b = Body::box(Point3d(0, 0, 0), Vector3d(100, 100, 100));
    b.section(c.plane);
    EXPECT_NEAR(b.volume(), c.volume, 1e-6 * 1e6) << c.plane.normal.x << " " << c.plane.normal.z;
    // A plane can leave nothing, as in the fourth case, so validity is asked only where a body
    // remains.
    if (!b.isNull()) {
      EXPECT_TRUE(b.isValid());
    }
  }
  Body none;
  none.section(Plane(Point3d(0, 0, 0), Vector3d(1, 0, 0)));
  EXPECT_TRUE(none.isNull());
}

TEST(BodyRound, ARefusedSectionKeepsOrEmptiesTheBody) {
  // Without a normal the plane has no sides. The second argument decides what a refused section
  // leaves: true the body as it was, false an empty one.
  Plane noNormal;
  noNormal.normal = Vector3d::kNull;
  Body kept = Body::box(Point3d(0, 0, 0), Vector3d(10, 10, 10));
  EXPECT_THROW(kept.section(noNormal, true), ErrorCode);
  EXPECT_NEAR(kept.volume(), 1000, 1e-9);
  Body emptied = Body::box(Point3d(0, 0, 0), Vector3d(10, 10, 10));
  EXPECT_THROW(emptied.section(noNormal, false), ErrorCode);
  EXPECT_TRUE(emptied.isNull());
}
