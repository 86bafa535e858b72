/*
 * Checks the default tolerances and the 3D vector operations that build on them: perpendiculars,
 * angles, rotation, normalizing and the tolerant comparisons. Tables of cases feed the
 * perpendicular, the angle about a reference and the quarter turns. Much of the rest probes the
 * limits, such as zero vectors, lengths on either side of the tolerance and angles just short of a
 * full turn.
 */
#include "acge/AcGeVector3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

void ExpectNear(const AcGeVector3d& actual, const AcGeVector3d& expected, double eps = 1e-12) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

// Points get a wider tolerance than vectors, and the near-miss values in the tests depend on these
// two numbers.
TEST(AcGeTol, DefaultsAreTheLibraryTolerances) {
  AcGeTol tol;
  EXPECT_EQ(tol.equalPoint(), 1e-10);
  EXPECT_EQ(tol.equalVector(), 1e-12);
  EXPECT_EQ(AcGeContext::gTol.equalPoint(), 1e-10);
  EXPECT_EQ(AcGeContext::gTol.equalVector(), 1e-12);
  tol.setEqualPoint(10.0);
  tol.setEqualVector(0.01);
  EXPECT_EQ(tol.equalPoint(), 10.0);
  EXPECT_EQ(tol.equalVector(), 0.01);
}

struct PerpCase {
  AcGeVector3d in;
  AcGeVector3d expected;
};

class PerpVectorTest : public ::testing::TestWithParam<PerpCase> {};

// The result is a plain cross product and not normalized, so (0,0,2) gives (2,0,0). The 1/64 limit
// itself already belongs to the Z axis case: (1/64,0,1) gives (0,1/64,0), whereas (0.01,0.01,1) is
// crossed with Y and gives (1,0,-0.01).
TEST_P(PerpVectorTest, FollowsTheArbitraryAxisRule) {
  const PerpCase& c = GetParam();
  const AcGeVector3d p = c.in.perpVector();
  ExpectNear(p, c.expected);
  EXPECT_NEAR(p.dotProduct(c.in), 0.0, 1e-15);
}

// Below 1/64 in both x and y the world Y axis is crossed, else the world Z axis.
INSTANTIATE_TEST_SUITE_P(
    Cases, PerpVectorTest,
    ::testing::Values(PerpCase{{0, 0, 1}, {1, 0, 0}}, PerpCase{{1, 0, 0}, {0, 1, 0}},
                      PerpCase{{0, 0, -1}, {-1, 0, 0}}, PerpCase{{0, 1, 0}, {-1, 0, 0}},
                      PerpCase{{0, 0, 2}, {2, 0, 0}},
                      PerpCase{{0.01, 0.01, 1}, {1, 0, -0.01}},
                      PerpCase{{1.0 / 64.0, 0, 1}, {0, 1.0 / 64.0, 0}},
                      PerpCase{{0, 0, 0}, {0, 0, 0}}));

// Swapping the vectors changes nothing here, and the result goes no higher than pi. Parallel
// vectors must give exactly 0, and so must a zero vector, which has no direction.
TEST(AcGeVector3d, AngleToIsUnsignedWithoutReference) {
  EXPECT_NEAR(AcGeVector3d::kXAxis.angleTo(AcGeVector3d::kYAxis), kPi / 2, 1e-15);
  EXPECT_NEAR(AcGeVector3d::kYAxis.angleTo(AcGeVector3d::kXAxis), kPi / 2, 1e-15);
  EXPECT_NEAR(AcGeVector3d(1, 0, 0).angleTo(AcGeVector3d(-3, 0, 0)), kPi, 1e-15);
  EXPECT_NEAR(AcGeVector3d(1, 1, 0).angleTo(AcGeVector3d(2, 0, 0)), kPi / 4, 1e-15);
  EXPECT_EQ(AcGeVector3d(1, 2, 3).angleTo(AcGeVector3d(2, 4, 6)), 0.0);
  EXPECT_EQ(AcGeVector3d().angleTo(AcGeVector3d::kXAxis), 0.0);
}

// ref is the axis seen from its tip: it decides which way round the angle from from to to is
// counted.
struct AngleCase {
  AcGeVector3d from;
  AcGeVector3d to;
  AcGeVector3d ref;
  double expected;
};

class AngleToRefTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AngleToRefTest, IsCounterClockwiseAboutTheReference) {
  const AngleCase& c = GetParam();
  const double a = c.from.angleTo(c.to, c.ref);
  EXPECT_NEAR(a, c.expected, 1e-14);
  EXPECT_GE(a, 0.0);
  EXPECT_LT(a, 2 * kPi);
}

// Turning ref over changes pi/2 into 3 pi/2. From x to (-1,-1,0) is 225 degrees, or 5 pi/4.
INSTANTIATE_TEST_SUITE_P(
    Cases, AngleToRefTest,
    ::testing::Values(AngleCase{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, kPi / 2},
                      AngleCase{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 3 * kPi / 2},
                      AngleCase{{1, 0, 0}, {0, -1, 0}, {0, 0, 1}, 3 * kPi / 2},
                      AngleCase{{1, 0, 0}, {-1, -1, 0}, {0, 0, 1}, 5 * kPi / 4},
                      AngleCase{{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, kPi},
                      AngleCase{{1, 0, 0}, {3, 0, 0}, {0, 0, 1}, 0.0},
                      AngleCase{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, kPi / 2},
                      AngleCase{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, 3 * kPi / 2}));

// The angle is a hair below zero, and 2 pi minus 1e-300 rounds to 2 pi in a double. The result
// still has to stay under the upper limit.
TEST(AcGeVector3d, AngleToNeverReachesTwoPi) {
  const AcGeVector3d almost(1.0, -1e-300, 0.0);
  EXPECT_LT(AcGeVector3d::kXAxis.angleTo(almost, AcGeVector3d::kZAxis), 2 * kPi);
}

struct RotateCase {
  AcGeVector3d v;
  AcGeVector3d axis;
  AcGeVector3d expected;
};

class RotateByTest : public ::testing::TestWithParam<RotateCase> {};

// A quarter turn about each axis, by the right-hand rule.
TEST_P(RotateByTest, QuarterTurn) {
  const RotateCase& c = GetParam();
  // A copy, since rotateBy changes its object and the parameter is const.
  AcGeVector3d v = c.v;
  ExpectNear(v.rotateBy(kPi / 2, c.axis), c.expected, 1e-15);
}

// The axis need not have unit length, but its sense counts: about (0,0,-5) x turns to -y. The part
// along the axis stays, as the 3 in (2,0,3) shows, and a zero axis leaves the vector as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, RotateByTest,
    ::testing::Values(RotateCase{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
                      RotateCase{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
                      RotateCase{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                      RotateCase{{1, 0, 0}, {0, 0, -5}, {0, -1, 0}},
                      RotateCase{{2, 0, 3}, {0, 0, 1}, {0, 2, 3}},
                      RotateCase{{1, 2, 3}, {0, 0, 0}, {1, 2, 3}}));

TEST(AcGeVector3d, RotateByGeneralAxisKeepsLengthAndAxisPart) {
  AcGeVector3d v(1, 2, 3);
  const AcGeVector3d axis(1, 1, 1);
  v.rotateBy(2 * kPi / 3, axis);  // a third turn about (1,1,1) cycles the coordinates
  // x goes to y, y to z and z to x, so (1,2,3) becomes (3,1,2). The length and the sum 6, which is
  // the part along the axis, are kept.
  ExpectNear(v, {3, 1, 2}, 1e-14);
}

TEST(AcGeVector3d, NormalizeLeavesShortVectorsAlone) {
  AcGeVector3d v(3, 4, 0);
  // normalize works in place and returns the same object, so calls can be chained.
  EXPECT_EQ(&v.normalize(), &v);
  ExpectNear(v, {0.6, 0.8, 0});
  AcGeVector3d tiny(1e-13, 0, 0);
  tiny.normalize();
  EXPECT_EQ(tiny.x, 1e-13);
  AcGeVector3d zero;
  EXPECT_EQ(zero.normal().length(), 0.0);
  AcGeTol loose;
  // The vector tolerance is the limit for normalizing: at 0.5 a length of 0.4 is kept and 0.6 is
  // scaled to 1.
  loose.setEqualVector(0.5);
  EXPECT_EQ(AcGeVector3d(0.4, 0, 0).normal(loose).x, 0.4);
  EXPECT_EQ(AcGeVector3d(0.6, 0, 0).normal(loose).x, 1.0);
}

TEST(AcGeVector3d, ProductsAndOperators) {
  const AcGeVector3d a(1, 2, 3);
  const AcGeVector3d b(4, 5, 6);
  EXPECT_EQ(a.dotProduct(b), 32.0);
  // Worked by hand: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6, 1*5 - 2*4 = -3.
  ExpectNear(a.crossProduct(b), {-3, 6, -3});
  ExpectNear(AcGeVector3d::kXAxis.crossProduct(AcGeVector3d::kYAxis), AcGeVector3d::kZAxis);
  ExpectNear(a + b, {5, 7, 9});
  ExpectNear(b - a, {3, 3, 3});
  ExpectNear(2.0 * a, {2, 4, 6});
  ExpectNear(a / 2.0, {0.5, 1, 1.5});
  ExpectNear(-a, {-1, -2, -3});
  EXPECT_EQ(a[0] + a[1] + a[2], 6.0);
  EXPECT_EQ(AcGeVector3d(3, 4, 12).length(), 13.0);
  EXPECT_EQ(AcGeVector3d::kIdentity.length(), 0.0);
}

TEST(AcGeVector3d, TolerantTests) {
  AcGeTol tol01;
  tol01.setEqualVector(0.01);
  EXPECT_TRUE(AcGeVector3d(0, 1, 0).isEqualTo(AcGeVector3d(0.005, 1, 0), tol01));
  EXPECT_FALSE(AcGeVector3d(0, 1, 0).isEqualTo(AcGeVector3d(0.02, 1, 0), tol01));
  EXPECT_TRUE(AcGeVector3d(1, 0, 0) == AcGeVector3d(1 + 1e-13, 0, 0));
  EXPECT_FALSE(AcGeVector3d(1, 0, 0) == AcGeVector3d(1 + 1e-11, 0, 0));

  // Parallel accepts opposite senses; isCodirectionalTo below does not. A slant of 1e-6 is too
  // much for the default 1e-12 but passes with 0.01.
  EXPECT_TRUE(AcGeVector3d(1, 0, 0).isParallelTo(AcGeVector3d(-7, 0, 0)));
  EXPECT_FALSE(AcGeVector3d(1, 0, 0).isParallelTo(AcGeVector3d(1, 1e-6, 0)));
  EXPECT_TRUE(AcGeVector3d(1, 0, 0).isParallelTo(AcGeVector3d(1, 1e-6, 0), tol01));
  EXPECT_TRUE(AcGeVector3d(1, 0, 0).isCodirectionalTo(AcGeVector3d(5, 0, 0)));
  EXPECT_FALSE(AcGeVector3d(1, 0, 0).isCodirectionalTo(AcGeVector3d(-5, 0, 0)));

  EXPECT_TRUE(AcGeVector3d(1, 0, 0).isPerpendicularTo(AcGeVector3d(0, 0, 100)));
  // The cosine is 1e-6, above the tolerance. In the scaled pair below the dot product is 0.1, yet
  // divided by both lengths it is only 1e-13, which passes.
  EXPECT_FALSE(AcGeVector3d(1, 1e-6, 0).isPerpendicularTo(AcGeVector3d(0, 1, 0)));
  // Scale does not change the verdict: the test is on the cosine.
  EXPECT_TRUE(AcGeVector3d(1e6, 1e-7, 0).isPerpendicularTo(AcGeVector3d(0, 1e6, 0)));
  // A zero vector is parallel and perpendicular to everything.
  EXPECT_TRUE(AcGeVector3d().isPerpendicularTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(AcGeVector3d().isParallelTo(AcGeVector3d::kXAxis));

  EXPECT_TRUE(AcGeVector3d(1e-13, 0, 0).isZeroLength());
  EXPECT_FALSE(AcGeVector3d(1e-11, 0, 0).isZeroLength());
  EXPECT_TRUE(AcGeVector3d(0, 0, 1).isUnitLength());
}

}  // namespace
