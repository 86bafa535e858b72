/*
 * Checks point arithmetic, tolerant equality and projection onto a plane, along with the 2D points
 * and vectors. Differences of points are vectors, and the 3-4-5 triangles keep the expected
 * lengths exact.
 */
#include "acge/AcGePoint3d.h"

#include <gtest/gtest.h>

#include "acge/AcGePlane.h"
#include "acge/AcGePoint2d.h"

namespace {

TEST(AcGePoint3d, ArithmeticWithVectors) {
  const AcGePoint3d a(1, 2, 3);
  const AcGePoint3d b(4, 6, 3);
  const AcGeVector3d ab = b - a;
  EXPECT_TRUE(ab.isEqualTo({3, 4, 0}));
  EXPECT_EQ(a.distanceTo(b), 5.0);
  EXPECT_TRUE((a + ab).isEqualTo(b));
  EXPECT_TRUE((b - ab).isEqualTo(a));
  AcGePoint3d c = a;
  c += ab;
  EXPECT_TRUE(c == b);
  c -= ab;
  EXPECT_TRUE(c == a);
  EXPECT_EQ(a[2], 3.0);
  EXPECT_TRUE(a.asVector().isEqualTo({1, 2, 3}));
}

TEST(AcGePoint3d, IsEqualToUsesThePointTolerance) {
  // The two tolerances are set far apart so that using the vector one by mistake would fail the
  // test at distance 10.
  AcGeTol coarse;
  coarse.setEqualPoint(10.0);
  coarse.setEqualVector(0.01);
  const AcGePoint3d a(0, 0, 0);
  EXPECT_TRUE(a.isEqualTo({6, 8, 0}, coarse));  // exactly 10 apart still counts
  EXPECT_FALSE(a.isEqualTo({6, 8.01, 0}, coarse));
  EXPECT_TRUE(a.isEqualTo({5e-11, 0, 0}));
  EXPECT_FALSE(a.isEqualTo({2e-10, 0, 0}));
  EXPECT_TRUE(a != AcGePoint3d(1, 0, 0));
}

TEST(AcGePoint3d, OrthoProjectOnPlane) {
  const AcGePlane plane({0, 0, 5}, {0, 0, 2});
  const AcGePoint3d foot = AcGePoint3d(3, 4, 9).orthoProject(plane);
  EXPECT_TRUE(foot.isEqualTo({3, 4, 5}));
  // From (1,0,0) to (2,1,7) is (1,1,7). The part along the normal, (1,1,0), is dropped, which
  // leaves (1,0,7).
  const AcGePlane tilted({1, 0, 0}, {1, 1, 0});
  EXPECT_TRUE(AcGePoint3d(2, 1, 7).orthoProject(tilted).isEqualTo({1, 0, 7}));
}

TEST(AcGePoint2d, DistanceAndEquality) {
  const AcGePoint2d a(1, 1);
  const AcGePoint2d b(4, 5);
  EXPECT_EQ(a.distanceTo(b), 5.0);
  EXPECT_TRUE((b - a).isEqualTo({3, 4}));
  EXPECT_TRUE((a + AcGeVector2d(3, 4)).isEqualTo(b));
  EXPECT_TRUE(a.isEqualTo({1 + 5e-11, 1}));
  EXPECT_FALSE(a.isEqualTo({1 + 2e-10, 1}));
}

TEST(AcGeVector2d, NormalizeAngleAndParallel) {
  AcGeVector2d v(0, -2);
  v.normalize();
  EXPECT_TRUE(v.isEqualTo({0, -1}));
  AcGeVector2d tiny(1e-13, 0);
  // Shorter than the vector tolerance of 1e-12, so normalize leaves it unscaled.
  EXPECT_EQ(tiny.normalize().x, 1e-13);
  // Angles run counter-clockwise from x without a sign, so straight down is 270 degrees, not -90.
  EXPECT_NEAR(AcGeVector2d(0, -1).angle(), 1.5 * 3.141592653589793, 1e-15);
  EXPECT_EQ(AcGeVector2d(1, 0).angle(), 0.0);
  EXPECT_TRUE(AcGeVector2d(1, 2).isParallelTo({-2, -4}));
  EXPECT_FALSE(AcGeVector2d(1, 2).isParallelTo({2, -1}));
  EXPECT_EQ(AcGeVector2d(1, 0).crossProduct({0, 1}), 1.0);
}

}  // namespace
