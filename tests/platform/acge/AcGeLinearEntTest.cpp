/*
 * Checks lines, segments and planes against results worked out by hand. Intersection rows run
 * through two parameterised tests, which first fill the output point with -99 so that a write
 * after a miss shows up. Segments must respect their ends in every query where a line runs on, so
 * several tests put the same question to both.
 */
#include <gtest/gtest.h>

#include "acge/AcGeLine3d.h"
#include "acge/AcGeLineSeg2d.h"
#include "acge/AcGeLineSeg3d.h"
#include "acge/AcGePlane.h"

namespace {

// Compares axis by axis, so eps bounds each coordinate and not the distance; an eps of 0.0 demands
// equal values.
void ExpectPointNear(const AcGePoint3d& a, const AcGePoint3d& b, double eps = 1e-12) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(AcGeLineSeg3d, EndsAndLength) {
  const AcGeLineSeg3d seg({1, 1, 1}, {4, 5, 1});
  ExpectPointNear(seg.startPoint(), {1, 1, 1});
  ExpectPointNear(seg.endPoint(), {4, 5, 1});
  ExpectPointNear(seg.midPoint(), {2.5, 3, 1});
  EXPECT_EQ(seg.length(), 5.0);
  EXPECT_TRUE(seg.direction().isEqualTo({0.6, 0.8, 0}));
}

// Rows with hit false leave at as {}, and the test does not read it then.
struct Intersect3dCase {
  const char* name;
  AcGePoint3d a0, a1, b0, b1;
  bool hit;
  AcGePoint3d at;
};

class SegIntersect3dTest : public ::testing::TestWithParam<Intersect3dCase> {};

TEST_P(SegIntersect3dTest, Segments) {
  const Intersect3dCase& c = GetParam();
  const AcGeLineSeg3d a(c.a0, c.a1);
  const AcGeLineSeg3d b(c.b0, c.b1);
  AcGePoint3d x(-99, -99, -99);
  EXPECT_EQ(a.intersectWith(b, x), c.hit) << c.name;
  if (c.hit) {
    ExpectPointNear(x, c.at);
  } else {
    ExpectPointNear(x, {-99, -99, -99}, 0.0);  // not written on failure
  }
}

// Ends belong to a segment, so touching counts as a hit. The skew pair passes one unit apart in z.
// The overlapping pair shares 5 to 10 on x, which is no single point, so it counts as a miss.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegIntersect3dTest,
    ::testing::Values(
        Intersect3dCase{"crossing", {0, 0, 0}, {10, 0, 0}, {5, -5, 0}, {5, 5, 0}, true, {5, 0, 0}},
        Intersect3dCase{"touching at an end", {0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 5, 3},
                        true, {10, 0, 0}},
        Intersect3dCase{"short of the other", {0, 0, 0}, {10, 0, 0}, {5, 1, 0}, {5, 5, 0}, false,
                        {}},
        Intersect3dCase{"skew", {0, 0, 0}, {10, 0, 0}, {5, -5, 1}, {5, 5, 1}, false, {}},
        Intersect3dCase{"parallel", {0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1, 0}, false, {}},
        Intersect3dCase{"overlapping", {0, 0, 0}, {10, 0, 0}, {5, 0, 0}, {15, 0, 0}, false, {}},
        Intersect3dCase{"in space", {0, 0, 0}, {2, 2, 2}, {2, 0, 0}, {0, 2, 2}, true,
                        {1, 1, 1}}));

// The second argument of a line is a direction: b starts at (50,3,0), runs along y and meets the x
// axis three units back, at (50,0,0).
TEST(AcGeLine3d, UnboundedLinesMeetBeyondTheirPoints) {
  const AcGeLine3d a({0, 0, 0}, {1, 0, 0});
  const AcGeLine3d b({50, 3, 0}, {0, 1, 0});
  AcGePoint3d x;
  ASSERT_TRUE(a.intersectWith(b, x));
  ExpectPointNear(x, {50, 0, 0});
  // The same as a segment does not reach.
  const AcGeLineSeg3d s({0, 0, 0}, {1, 0, 0});
  EXPECT_FALSE(s.intersectWith(b, x));
  // With a line and a segment only the segment limits the hit, and 50 lies between 40 and 60.
  EXPECT_TRUE(b.intersectWith(AcGeLineSeg3d({40, 0, 0}, {60, 0, 0}), x));
  ExpectPointNear(x, {50, 0, 0});
}

// On the segment the answer is clamped: x = -4 gives the start and x = 14 the end, (4,3) away,
// hence distance 5. The line gives (14,0,0) for the same point.
TEST(AcGeLinearEnt3d, ClosestPointAndDistance) {
  const AcGeLineSeg3d seg({0, 0, 0}, {10, 0, 0});
  ExpectPointNear(seg.closestPointTo({4, 3, 0}), {4, 0, 0});
  ExpectPointNear(seg.closestPointTo({-4, 3, 0}), {0, 0, 0});
  ExpectPointNear(seg.closestPointTo({14, 3, 0}), {10, 0, 0});
  EXPECT_EQ(seg.distanceTo({14, 3, 0}), 5.0);
  const AcGeLine3d line({0, 0, 0}, {10, 0, 0});
  ExpectPointNear(line.closestPointTo({14, 3, 0}), {14, 0, 0});
  EXPECT_TRUE(seg.isOn({3, 0, 0}));
  EXPECT_FALSE(seg.isOn({11, 0, 0}));
  EXPECT_TRUE(seg.isParallelTo(AcGeLine3d({0, 5, 0}, {-1, 0, 0})));
}

TEST(AcGeLinearEnt3d, ProjClosestPointSeenAlongTheViewDirection) {
  // A segment rising in z, seen from above: the pick point's height plays no part.
  const AcGeLineSeg3d seg({0, 0, 0}, {10, 0, 10});
  // Seen along z the segment covers x from 0 to 10, so the pick at x = 4 lies 0.4 of the way
  // along, which is (4,0,4) on the real segment.
  ExpectPointNear(seg.projClosestPointTo({4, 2, 100}, {0, 0, -1}), {4, 0, 4});
  // Without the view direction the nearest point would be elsewhere.
  EXPECT_GT(seg.closestPointTo({4, 2, 100}).distanceTo({4, 0, 4}), 1.0);
  // Beyond the end it stops at the end.
  ExpectPointNear(seg.projClosestPointTo({20, 2, 0}, {0, 0, 1}), {10, 0, 10});
  // A segment along the view direction looks like a point: its start is taken.
  const AcGeLineSeg3d vertical({1, 1, 0}, {1, 1, 5});
  ExpectPointNear(vertical.projClosestPointTo({3, 3, 3}, {0, 0, 1}), {1, 1, 0});
  // No direction: plain closest point.
  ExpectPointNear(seg.projClosestPointTo({10, 0, 0}, {0, 0, 0}), {5, 0, 5});
}

struct Intersect2dCase {
  const char* name;
  AcGePoint2d a0, a1, b0, b1;
  bool hit;
  AcGePoint2d at;
};

class SegIntersect2dTest : public ::testing::TestWithParam<Intersect2dCase> {};

// Runs both orders, since the answer must not depend on which segment asks. In the rows below a
// gap of 5e-11 still touches and one of 1e-9 does not, either side of the default point tolerance
// of 1e-10.
TEST_P(SegIntersect2dTest, Segments) {
  const Intersect2dCase& c = GetParam();
  const AcGeLineSeg2d a(c.a0, c.a1);
  const AcGeLineSeg2d b(c.b0, c.b1);
  AcGePoint2d x(-99, -99);
  EXPECT_EQ(a.intersectWith(b, x), c.hit) << c.name;
  EXPECT_EQ(b.intersectWith(a, x), c.hit) << c.name;
  if (c.hit) {
    EXPECT_NEAR(x.x, c.at.x, 1e-12);
    EXPECT_NEAR(x.y, c.at.y, 1e-12);
  } else {
    EXPECT_EQ(x.x, -99.0);
  }
}

// The crossing edges of a bow-tie polygon, neighbouring edges that only share an end,
// and the near misses either side of the tolerance.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegIntersect2dTest,
    ::testing::Values(
        Intersect2dCase{"bow tie", {0, 0}, {10, 10}, {10, 0}, {0, 10}, true, {5, 5}},
        Intersect2dCase{"shared end", {0, 0}, {10, 0}, {10, 0}, {10, 10}, true, {10, 0}},
        Intersect2dCase{"T junction", {0, 0}, {10, 0}, {5, 0}, {5, 10}, true, {5, 0}},
        Intersect2dCase{"within tolerance", {0, 0}, {10, 0}, {5, 5e-11}, {5, 10}, true,
                        {5, 0}},
        Intersect2dCase{"just short", {0, 0}, {10, 0}, {5, 1e-9}, {5, 10}, false, {}},
        Intersect2dCase{"parallel", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false, {}},
        Intersect2dCase{"collinear overlap", {0, 0}, {10, 0}, {5, 0}, {15, 0}, false, {}},
        Intersect2dCase{"lines would meet", {0, 0}, {1, 0}, {5, -1}, {5, 1}, false, {}}));

TEST(AcGeLineSeg2d, EndsAndLength) {
  AcGeLineSeg2d seg;
  seg.set({1, 2}, {4, 6});
  EXPECT_TRUE(seg.startPoint().isEqualTo({1, 2}));
  EXPECT_TRUE(seg.endPoint().isEqualTo({4, 6}));
  EXPECT_EQ(seg.length(), 5.0);
  EXPECT_TRUE(seg.direction().isEqualTo({0.6, 0.8}));
}

// The normal (0,0,-3) is brought to unit length, so distances stay in drawing units. It points
// down, so z = 2 lies 3 on the positive side of the plane z = 5, and z = 8 lies at -3.
TEST(AcGePlane, SignedDistanceFollowsTheNormal) {
  const AcGePlane plane({0, 0, 5}, {0, 0, -3});
  EXPECT_TRUE(plane.normal().isEqualTo({0, 0, -1}));
  EXPECT_EQ(plane.signedDistanceTo({7, 7, 2}), 3.0);
  EXPECT_EQ(plane.signedDistanceTo({7, 7, 8}), -3.0);
  EXPECT_EQ(plane.distanceTo({7, 7, 8}), 3.0);
  EXPECT_TRUE(plane.isOn({100, -4, 5}));
  EXPECT_FALSE(plane.isOn({100, -4, 5.001}));
  ExpectPointNear(plane.closestPointTo({1, 2, 3}), {1, 2, 5});
  ExpectPointNear(plane.pointOnPlane(), {0, 0, 5});
  const AcGePlane xy;
  EXPECT_EQ(xy.signedDistanceTo({0, 0, 2}), 2.0);
}

}  // namespace
