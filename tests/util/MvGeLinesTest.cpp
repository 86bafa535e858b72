/*
 * Checks the point, line, ray, plane and matrix functions of MvGe against positions that can be
 * worked out by hand. The fixture sets the shared tolerances before each test, because several
 * results, such as snapping to a segment end or accepting a near miss as an intersection, depend
 * on them. Inputs are mostly axis-aligned lines through small whole-number points. Output
 * arguments are often preset to a marker such as (7,7,7) or (9,9,9), which shows whether a failing
 * call leaves them alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "util/MvGe.h"
#include "util/MvUtil.h"

namespace {

double Radians(double degrees) { return (degrees * MvPi) / 180.0; }

// Compares each coordinate by itself, so a failure names the axis that is off. The overload below
// does the same for vectors.
void ExpectNear(const AcGePoint3d& actual, const AcGePoint3d& expected, double tol = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

void ExpectNear(const AcGeVector3d& actual, const AcGeVector3d& expected, double tol = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

class MvGeLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tolerances are static and shared with other tests, so they are set here and not assumed.
    // Points closer than 1 drawing unit count as equal.
    MvGe::distanceTolerance = 1.0;
    MvGe::angleTolerance = 3.0;
  }
};

const AcGePoint3d kOrigin(0, 0, 0);
const AcGeVector3d kX(1, 0, 0);
const AcGeVector3d kY(0, 1, 0);
const AcGeVector3d kZ(0, 0, 1);

TEST_F(MvGeLinesTest, PolarByDistanceAndByCoordinate) {
  // The direction is brought to unit length first: (0,3,4) has length 5, so 10 along it adds
  // (0,6,8) to (1,1,1).
  ExpectNear(MvGe::Polar(AcGePoint3d(1, 1, 1), AcGeVector3d(0, 3, 4), 10), AcGePoint3d(1, 7, 9));
  ExpectNear(MvGe::Polar(kOrigin, kX, -2), AcGePoint3d(-2, 0, 0));
  // This form takes an axis index and a target coordinate: it slides along the direction until x
  // is 5. That needs twice (2,1,0), giving (5,4,3).
  ExpectNear(MvGe::Polar(AcGePoint3d(1, 2, 3), AcGeVector3d(2, 1, 0), 0, 5), AcGePoint3d(5, 4, 3));
  const AcGePoint3d p(1, 2, 3);
  // The point comes back unchanged when the index is outside 0 to 2, or when the direction has no
  // component on that axis and could never reach the coordinate.
  ExpectNear(MvGe::Polar(p, AcGeVector3d(1, 1, 1), 3, 7), p);
  ExpectNear(MvGe::Polar(p, kX, 1, 7), p);
  ExpectNear(MvGe::Polar(p, kX, -1, 7), p);
}

TEST_F(MvGeLinesTest, DeltaAndMiddlePoints) {
  // The result is the first point minus the second, so the order of the arguments sets the sign.
  ExpectNear(MvGe::DeltaPoint(AcGePoint3d(5, 7, 9), AcGePoint3d(1, 2, 3)), AcGePoint3d(4, 5, 6));
  ExpectNear(MvGe::MiddlePoint(AcGePoint3d(5, 7, 9), AcGePoint3d(1, 2, 3)), AcGePoint3d(3, 4.5, 6));
}

TEST_F(MvGeLinesTest, ClosestPointOfASegment) {
  const AcGePoint3d p1(0, 0, 0);
  const AcGePoint3d p2(10, 0, 0);
  ExpectNear(MvGe::ClosestPoint(p1, p2, AcGePoint3d(-3, 4, 0)), p1);       // behind p1
  ExpectNear(MvGe::ClosestPoint(p1, p2, AcGePoint3d(13, 4, 0)), p2);       // behind p2
  ExpectNear(MvGe::ClosestPoint(p1, p2, AcGePoint3d(3, 4, 0)), AcGePoint3d(3, 0, 0));
  ExpectNear(MvGe::ClosestPoint(p1, p2, AcGePoint3d(8, -4, 0)), AcGePoint3d(8, 0, 0));
  // The foot of the perpendicular would be (9.5,0,0), but it lies 0.5 from p2, under the tolerance
  // of 1, so the end point itself is returned.
  ExpectNear(MvGe::ClosestPoint(p1, p2, AcGePoint3d(9.5, 0, 0)), p2);      // within the tolerance
  // A segment shorter than twice the tolerance: p1 is tested first.
  ExpectNear(MvGe::ClosestPoint(p1, AcGePoint3d(1.5, 0, 0), AcGePoint3d(0.75, 0, 0)), p1);
}

TEST_F(MvGeLinesTest, ProjectOntoAPlaneAlongADirection) {
  AcGePoint3d out(7, 7, 7);
  // The arguments are plane normal, plane point, direction and the point to move. From (1,1,1),
  // four steps of (0,1,1) raise z from 1 to 5 and y to 5 as well.
  EXPECT_TRUE(MvGe::Project(kZ, AcGePoint3d(0, 0, 5), AcGeVector3d(0, 1, 1), AcGePoint3d(1, 1, 1), out));
  ExpectNear(out, AcGePoint3d(1, 5, 5));
  out = AcGePoint3d(7, 7, 7);
  // A direction lying in the plane can never reach it: the call returns false and leaves the
  // output as it was.
  EXPECT_FALSE(MvGe::Project(kZ, AcGePoint3d(0, 0, 5), kX, AcGePoint3d(1, 1, 1), out));
  ExpectNear(out, AcGePoint3d(7, 7, 7));
  // The normal has length 2 here, which must not change the result.
  ExpectNear(MvGe::OrthoProject(AcGeVector3d(0, 0, 2), AcGePoint3d(0, 0, 5), AcGePoint3d(1, 2, 3)),
             AcGePoint3d(1, 2, 5));
}

TEST_F(MvGeLinesTest, ClosestPerpVectorNearestTheTarget) {
  ExpectNear(MvGe::GetClosestPerpVector(kZ, AcGeVector3d(0, 1, 0)), AcGeVector3d(0, 1, 0), 1e-9);
  // The part of (1,1,5) along z is dropped, leaving a direction at 45 degrees in the xy plane. The
  // angle is only held to half a degree, while z must vanish almost exactly.
  const AcGeVector3d r = MvGe::GetClosestPerpVector(kZ, AcGeVector3d(1, 1, 5));
  EXPECT_NEAR(r.z, 0.0, 1e-12);
  EXPECT_NEAR(std::atan2(r.y, r.x), Radians(45), Radians(0.5));
}

TEST_F(MvGeLinesTest, MatrixAlongTwoPoints) {
  // The frame starts at the first point and its x axis runs towards the second. The axes have unit
  // length although the points are 5 apart, so (2,0,0) lands 2 above the start, at z = 5.
  const AcGeMatrix3d m = MvGe::GetMatrix(AcGePoint3d(1, 2, 3), AcGePoint3d(1, 2, 8));
  ExpectNear(m * AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 3));
  ExpectNear(m * AcGePoint3d(2, 0, 0), AcGePoint3d(1, 2, 5));
  // y is the arbitrary-axis perpendicular of z: (0,1,0) x (0,0,1) = (1,0,0).
  ExpectNear(m * AcGeVector3d(0, 1, 0), AcGeVector3d(1, 0, 0));
  // The third axis completes a right-handed frame: (0,0,1) x (1,0,0) = (0,1,0). Vectors take the
  // rotation but not the shift to the first point.
  ExpectNear(m * AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0));
}

TEST_F(MvGeLinesTest, RotationMatrices) {
  const double a = Radians(90);
  // The matrices come in pairs that turn about the same axis in opposite senses: xMatrix takes y
  // to z, yzMatrix takes y to -z.
  const struct {
    AcGeMatrix3d m;
    AcGeVector3d in;
    AcGeVector3d out;
  } cases[] = {
      {MvGe::xMatrix(a), kY, kZ},  {MvGe::yzMatrix(a), kY, -kZ}, {MvGe::yMatrix(a), kZ, kX},
      {MvGe::xzMatrix(a), kZ, -kX}, {MvGe::zMatrix(a), kX, kY},   {MvGe::xyMatrix(a), kX, -kY},
  };
  for (const auto& c : cases) {
    ExpectNear(c.m * c.in, c.out);
    EXPECT_EQ(c.m(3, 3), 1.0);
    EXPECT_EQ(c.m(0, 3), 0.0);
  }
}

TEST_F(MvGeLinesTest, ClosestPointsOfCrossingAndParallelLines) {
  AcGePoint3d c1;
  AcGePoint3d c2;
  EXPECT_TRUE(MvGe::ClosestPoints(kOrigin, kX, AcGePoint3d(3, 4, 5), kY, c1, c2));
  ExpectNear(c1, AcGePoint3d(3, 0, 0));
  ExpectNear(c2, AcGePoint3d(3, 0, 5));

  // Parallel lines return false but still fill both points. In both cases the start points are 10
  // apart and each result lies half of that, 5, along x from its own start. For the collinear pair
  // the results are therefore 10 apart although the lines coincide.
  EXPECT_FALSE(MvGe::ClosestPoints(kOrigin, kX, AcGePoint3d(0, 10, 0), kX, c1, c2));
  ExpectNear(c1, AcGePoint3d(5, 0, 0));
  ExpectNear(c2, AcGePoint3d(5, 10, 0));
  EXPECT_FALSE(MvGe::ClosestPoints(kOrigin, kX, AcGePoint3d(10, 0, 0), kX, c1, c2));
  ExpectNear(c1, AcGePoint3d(5, 0, 0));
  ExpectNear(c2, AcGePoint3d(15, 0, 0));
}

TEST_F(MvGeLinesTest, MinDistanceOfParallelLinesIsTheirTrueDistance) {
  // Neither the length nor the sign of a direction may affect the distance. For (-7,3,4) the
  // offset along x drops out, leaving the root of 9 + 16, which is 5.
  const struct {
    AcGePoint3d p2;
    AcGeVector3d u2;
    double distance;
  } cases[] = {{AcGePoint3d(10, 0, 0), kX, 0.0},
               {AcGePoint3d(10, 0, 0), -kX, 0.0},
               {AcGePoint3d(0, 10, 0), kX, 10.0},
               {AcGePoint3d(-7, 3, 4), kX * 3.0, 5.0},
               {AcGePoint3d(3, 4, 5), kY, 5.0}};
  for (const auto& c : cases) EXPECT_NEAR(MvGe::MinDistance(kOrigin, kX * 2.0, c.p2, c.u2), c.distance, 1e-12);
}

TEST_F(MvGeLinesTest, ClosestValidPointsOnlyOnTheForwardRays) {
  double distance = -1;
  // The second line comes nearest at (3,0,5). From (3,-4,5) that is 4 ahead along y, so it counts;
  // from (3,4,5) it is 4 behind the start and the call returns false.
  EXPECT_TRUE(MvGe::ClosestValidDistance(kOrigin, kX, AcGePoint3d(3, -4, 5), kY, distance));
  EXPECT_NEAR(distance, 5.0, 1e-12);
  EXPECT_FALSE(MvGe::ClosestValidDistance(kOrigin, kX, AcGePoint3d(3, 4, 5), kY, distance));
  EXPECT_NEAR(distance, 5.0, 1e-12);
  // Now the nearest point lies behind the start of the first ray, which is refused in the same
  // way.
  EXPECT_FALSE(MvGe::ClosestValidDistance(kOrigin, -kX, AcGePoint3d(3, -4, 5), kY, distance));

  AcGePoint3d c1;
  AcGePoint3d c2;
  EXPECT_TRUE(MvGe::ClosestValidPoints(kOrigin, kX, AcGePoint3d(3, -4, 5), kY, c1, c2));
  ExpectNear(c2, AcGePoint3d(3, 0, 5));
  EXPECT_FALSE(MvGe::ClosestValidPoints(kOrigin, kX, AcGePoint3d(3, 4, 5), kY, c1, c2));
  ExpectNear(c1, AcGePoint3d(3, 0, 0));
}

TEST_F(MvGeLinesTest, RaysIntersect) {
  AcGePoint3d x(7, 7, 7);
  EXPECT_TRUE(MvGe::Intersection(kOrigin, kX, AcGePoint3d(10, -5, 0), kY, x));
  ExpectNear(x, AcGePoint3d(10, 0, 0));
  x = AcGePoint3d(7, 7, 7);
  EXPECT_FALSE(MvGe::Intersection(kOrigin, kX, AcGePoint3d(10, -5, 0), -kY, x));
  ExpectNear(x, AcGePoint3d(7, 7, 7));
  AcGePoint3d c1;
  AcGePoint3d c2;
  // The rays pass 3 apart, more than the tolerance of 1. Unlike the single-point form, this one
  // fills the closest points even when it returns false.
  EXPECT_FALSE(MvGe::Intersection(kOrigin, kX, AcGePoint3d(10, -5, 3), kY, c1, c2));  // 3 apart
  ExpectNear(c2, AcGePoint3d(10, 0, 3));

  // The meeting point is behind the first start, yet it is accepted: here only the second ray has
  // to run forward.
  EXPECT_TRUE(MvGe::IntersectVector(kOrigin, -kX, AcGePoint3d(10, -5, 0), kY, x));
  ExpectNear(x, AcGePoint3d(10, 0, 0));
  x = AcGePoint3d(7, 7, 7);
  EXPECT_FALSE(MvGe::IntersectVector(kOrigin, kX, AcGePoint3d(10, -5, 0), -kY, x));
  ExpectNear(x, AcGePoint3d(7, 7, 7));
}

TEST_F(MvGeLinesTest, QuadrantSearchFindsTheTurnThatMeetsTheRay) {
  // Turning x about z until the ray from the origin meets the ray from (10,-5,0) along y
  // at (10,10,0)... the ray from (10,-5,0) along y passes every point (10,t,0), t > -5.
  AcGeVector3d direction(9, 9, 9);
  ASSERT_TRUE(MvGe::IntersectionInQuadrant(kOrigin, kZ, AcGePoint3d(10, -5, 0), kY, AcGeVector3d(0, 1, 0),
                                           direction));
  double distance = 1;
  // The exact turn is not fixed, as many would do: a ray at angle a reaches x = 10 at y = 10 tan
  // a, which is on the other ray for a above about -26.6 degrees. So the test checks that the
  // found direction meets it within the tolerance and stays square to z.
  EXPECT_TRUE(MvGe::ClosestValidDistance(kOrigin, direction, AcGePoint3d(10, -5, 0), kY, distance));
  EXPECT_LT(distance, MvGe::DistTol());
  EXPECT_NEAR(direction.z, 0.0, 1e-12);
}

TEST_F(MvGeLinesTest, QuadrantSearchThatNeverMeetsFails) {
  // No turn about z brings a ray in the plane z = 0 near a ray 50 units above it.
  AcGeVector3d direction(9, 9, 9);
  EXPECT_FALSE(MvGe::IntersectionInQuadrant(kOrigin, kZ, AcGePoint3d(10, -5, 50), kY, kX, direction));
  ExpectNear(direction, AcGeVector3d(9, 9, 9));
}

TEST_F(MvGeLinesTest, RotVectorChoosesTheConePointNearerTheLinePoint) {
  AcGeVector3d direction;
  // At x = 10 the 45 degree cone cuts the line at y = 10 and y = -10. The point (10,5,0) is 5 from
  // the first and 15 from the second, so the first is chosen; starting from y = -5 reverses that.
  // The result has unit length.
  ASSERT_TRUE(MvGe::IntersectRotVector(kOrigin, kX, AcGePoint3d(10, 5, 0), kY, Radians(45), direction));
  ExpectNear(direction, AcGeVector3d(1, 1, 0) / std::sqrt(2.0));
  ASSERT_TRUE(MvGe::IntersectRotVector(kOrigin, kX, AcGePoint3d(10, -5, 0), kY, Radians(45), direction));
  ExpectNear(direction, AcGeVector3d(1, -1, 0) / std::sqrt(2.0));

  direction = AcGeVector3d(9, 9, 9);
  // At x = -10 the line only meets the mirrored half of the cone behind the apex, which does not
  // count.
  EXPECT_FALSE(MvGe::IntersectRotVector(kOrigin, kX, AcGePoint3d(-10, 5, 0), kY, Radians(45), direction));
  ExpectNear(direction, AcGeVector3d(9, 9, 9));
  // A line parallel to the axis meets the cone once (kind ray): its point is chosen.
  ASSERT_TRUE(MvGe::IntersectRotVector(kOrigin, kX, AcGePoint3d(0, 5, 0), kX, Radians(45), direction));
  ExpectNear(direction, AcGeVector3d(1, 1, 0) / std::sqrt(2.0));
}

// At 90 degrees the cone is the plane square to the axis: the direction points at the
// line's meeting with it, ahead of p or behind; nearby angles still meet the cone.
TEST_F(MvGeLinesTest, RotVectorAtNinetyDegreesMeetsTheSquarePlane) {
  const struct {
    const char* name;
    AcGePoint3d q;
    AcGeVector3d w;
    double degrees;
    AcGeVector3d expected;
  } cases[] = {
      {"line across the plane", AcGePoint3d(4000, 1000, 0), -kX, 90, kY},
      {"line from behind", AcGePoint3d(-50, 0, 30), kX, 90, kZ},
      {"slanting line", AcGePoint3d(10, 0, 0), AcGeVector3d(-1, -1, 0).normal(), 90, -kY},
      {"line in the plane", AcGePoint3d(0, 0, 7), kY, 90, kZ},
      {"just below", AcGePoint3d(4000, 1000, 0), -kX, 89.9,
       AcGeVector3d(std::cos(Radians(89.9)), std::sin(Radians(89.9)), 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AcGeVector3d direction;
    ASSERT_TRUE(MvGe::IntersectRotVector(kOrigin, kX, c.q, c.w, Radians(c.degrees), direction));
    ExpectNear(direction, c.expected);
  }
  // A line parallel to the plane beside it never meets it.
  AcGeVector3d direction(9, 9, 9);
  EXPECT_FALSE(MvGe::IntersectRotVector(kOrigin, kX, AcGePoint3d(10, 5, 0), kY, Radians(90), direction));
  ExpectNear(direction, AcGeVector3d(9, 9, 9));
}

}  // namespace
