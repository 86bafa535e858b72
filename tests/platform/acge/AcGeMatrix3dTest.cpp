/*
 * Checks the 3D and 2D transforms against matrices and points worked out by hand, and against the
 * rotations that vectors and points do themselves. Matrices act on column vectors: the axes stand
 * in the first columns, the translation in the last, and the right factor of a product acts first.
 * Most tests compare within a tolerance, while entries that are merely stored are compared
 * exactly.
 */
#include "acge/AcGeMatrix3d.h"

#include <gtest/gtest.h>

#include <numbers>

#include "acge/AcGeScale3d.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The array reference fixes the size at compile time, so a table that is not 4 by 4 does not
// compile. Rows come first in it, as in actual(r, c).
void ExpectMatrixNear(const AcGeMatrix3d& actual, const double (&expected)[4][4],
                      double eps = 1e-12) {
  for (unsigned int r = 0; r < 4; ++r) {
    for (unsigned int c = 0; c < 4; ++c) {
      EXPECT_NEAR(actual(r, c), expected[r][c], eps) << "entry " << r << "," << c;
    }
  }
}

void ExpectIdentity(const AcGeMatrix3d& m, double eps = 1e-12) {
  ExpectMatrixNear(m, AcGeMatrix3d::kIdentity.entry, eps);
}

void ExpectPointNear(const AcGePoint3d& a, const AcGePoint3d& b, double eps = 1e-12) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// kIdentity is compared with a literal table because ExpectIdentity measures against kIdentity
// itself and could not notice a wrong one.
TEST(AcGeMatrix3d, DefaultIsIdentity) {
  ExpectIdentity(AcGeMatrix3d());
  const double id[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  ExpectMatrixNear(AcGeMatrix3d::kIdentity, id, 0.0);
}

struct QuarterTurn {
  AcGeVector3d axis;
  double expected[4][4];
};

class QuarterTurnTest : public ::testing::TestWithParam<QuarterTurn> {};

// Hand-written rotation matrices for +90 degrees about each axis (row-major, column
// vectors).
TEST_P(QuarterTurnTest, MatchesHandMatrix) {
  const QuarterTurn& c = GetParam();
  AcGeMatrix3d m;
  m.setToRotation(kPi / 2, c.axis);
  ExpectMatrixNear(m, c.expected);
  // The matrix and the vector rotation are the same rule.
  AcGeVector3d v(1, 2, 3);
  // Has to be taken before rotateBy, which turns v in place. About z both ways give (-2,1,3).
  const AcGeVector3d byMatrix = m * v;
  v.rotateBy(kPi / 2, c.axis);
  EXPECT_TRUE(byMatrix.isEqualTo(v));
}

// Each column is where an axis lands: about z the first column is (0,1,0), since x turns into y.
INSTANTIATE_TEST_SUITE_P(
    Axes, QuarterTurnTest,
    ::testing::Values(
        QuarterTurn{{1, 0, 0}, {{1, 0, 0, 0}, {0, 0, -1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}}},
        QuarterTurn{{0, 1, 0}, {{0, 0, 1, 0}, {0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 0, 1}}},
        QuarterTurn{{0, 0, 1}, {{0, -1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}));

// (11,0,5) lies one unit along x from the centre, so it ends one unit along y from it, at
// (10,1,5). Its height stays, as the axis is z.
TEST(AcGeMatrix3d, RotationAboutACentreKeepsTheCentre) {
  const AcGePoint3d centre(10, 0, 0);
  const AcGeMatrix3d m = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, centre);
  ExpectPointNear(m * centre, centre);
  ExpectPointNear(m * AcGePoint3d(11, 0, 5), AcGePoint3d(10, 1, 5));
  AcGePoint3d p(11, 0, 5);
  p.rotateBy(kPi / 2, AcGeVector3d::kZAxis, centre);
  ExpectPointNear(p, AcGePoint3d(10, 1, 5));
}

TEST(AcGeMatrix3d, ProductAppliesRightFactorFirst) {
  const AcGeMatrix3d move = AcGeMatrix3d::translation({5, 0, 0});
  const AcGeMatrix3d turn = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis);
  // Turn first, then move: (1,0,0) -> (0,1,0) -> (5,1,0).
  ExpectPointNear((move * turn) * AcGePoint3d(1, 0, 0), {5, 1, 0});
  // Move first, then turn: (1,0,0) -> (6,0,0) -> (0,6,0).
  ExpectPointNear((turn * move) * AcGePoint3d(1, 0, 0), {0, 6, 0});
  // The translation column stays (5,0,0) because the move acts last; turn * move would have
  // (0,5,0) there.
  const double expected[4][4] = {{0, -1, 0, 5}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  ExpectMatrixNear(move * turn, expected);

  AcGeMatrix3d m = turn;
  // preMultBy puts its argument on the left, while postMultBy and *= put it on the right. That is
  // why m starts as turn here and as move below, with the same product expected each time.
  ExpectMatrixNear(m.preMultBy(move), expected);
  m = move;
  ExpectMatrixNear(m.postMultBy(turn), expected);
  m = move;
  ExpectMatrixNear(m *= turn, expected);
}

// A vector has no position, so only the point takes up the offset.
TEST(AcGeMatrix3d, VectorsIgnoreTheTranslation) {
  const AcGeMatrix3d move = AcGeMatrix3d::translation({5, 6, 7});
  const AcGeVector3d v = move * AcGeVector3d(1, 2, 3);
  EXPECT_TRUE(v.isEqualTo({1, 2, 3}));
  AcGePoint3d p(1, 2, 3);
  ExpectPointNear(p.transformBy(move), {6, 8, 10});
  EXPECT_TRUE(move.translation().isEqualTo({5, 6, 7}));
}

TEST(AcGeMatrix3d, SetCoordSystemPutsAxesInColumnsAndInverseUndoesIt) {
  const AcGePoint3d origin(100, -20, 7.5);
  AcGeVector3d x(1, 1, 0.5);
  x.normalize();
  // perpVector keeps no unit length: x is (2/3,2/3,1/3), which gives (-2/3,2/3,0), about 0.94
  // long. Without normalize the frame would not be orthonormal.
  AcGeVector3d y = x.perpVector().normalize();
  const AcGeVector3d z = x.crossProduct(y).normalize();
  AcGeMatrix3d m;
  m.setCoordSystem(origin, x, y, z);
  for (unsigned int r = 0; r < 3; ++r) {
    // Exact comparison is right here, since the axes and the origin are stored as given and not
    // computed.
    EXPECT_EQ(m(r, 0), x[r]);
    EXPECT_EQ(m(r, 1), y[r]);
    EXPECT_EQ(m(r, 2), z[r]);
    EXPECT_EQ(m(r, 3), origin[r]);
  }
  EXPECT_EQ(m(3, 3), 1.0);
  ExpectPointNear(m * AcGePoint3d(1, 0, 0), origin + x);

  ExpectIdentity(m.inverse() * m);
  ExpectIdentity(m * m.inverse());
  AcGeMatrix3d inv = m;
  inv.invert();
  ExpectIdentity(inv * m);

  AcGePoint3d o;
  AcGeVector3d gx, gy, gz;
  m.getCoordSystem(o, gx, gy, gz);
  EXPECT_TRUE(o.isEqualTo(origin));
  EXPECT_TRUE(gx.isEqualTo(x) && gy.isEqualTo(y) && gz.isEqualTo(z));
}

// A zero z axis makes the determinant 0. The two forms of inversion differ in how they show it:
// inverse with an output returns false and leaves the output alone, invert leaves the matrix as it
// was.
TEST(AcGeMatrix3d, SingularMatrixReportsAndStaysAsItIs) {
  AcGeMatrix3d flat;
  flat.setCoordSystem({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0});
  EXPECT_TRUE(flat.isSingular());
  EXPECT_EQ(flat.det(), 0.0);
  AcGeMatrix3d untouched = AcGeMatrix3d::translation({9, 9, 9});
  EXPECT_FALSE(flat.inverse(untouched));
  EXPECT_EQ(untouched(0, 3), 9.0);
  AcGeMatrix3d copy = flat;
  copy.invert();
  EXPECT_TRUE(copy.isEqualTo(flat));
  EXPECT_FALSE(AcGeMatrix3d::kIdentity.isSingular());
}

TEST(AcGeMatrix3d, DeterminantAndScaling) {
  const AcGeMatrix3d s = AcGeMatrix3d::scaling(2.0, {1, 1, 1});
  EXPECT_NEAR(s.det(), 8.0, 1e-12);
  // Scaling works from the given centre: the point is 1 away from (1,1,1) in x and ends 2 away.
  ExpectPointNear(s * AcGePoint3d(2, 1, 1), {3, 1, 1});
  EXPECT_NEAR(AcGeMatrix3d::rotation(0.3, {1, 2, 3}).det(), 1.0, 1e-12);
  // A row swap changes the sign.
  AcGeMatrix3d swap;
  swap.setCoordSystem({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
  EXPECT_NEAR(swap.det(), -1.0, 1e-15);
}

TEST(AcGeMatrix3d, TransposeAndEquality) {
  // Without a centre there is no translation, and only then does the transpose of the whole 4 by 4
  // matrix equal its inverse.
  const AcGeMatrix3d r = AcGeMatrix3d::rotation(0.7, {0, 1, 1});
  // A rotation's inverse is its transpose.
  EXPECT_TRUE(r.transpose().isEqualTo(r.inverse()));
  EXPECT_TRUE(r == r.inverse().inverse());
  EXPECT_FALSE(r == AcGeMatrix3d::kIdentity);
}

TEST(AcGeScale3d, MatrixScalesEachAxis) {
  AcGeMatrix3d m = AcGeMatrix3d::translation({1, 2, 3});
  // getMatrix must replace all of m, not multiply into it: if the old translation survived, the
  // point would come out as (3,5,4).
  AcGeScale3d(2, 3, 1).getMatrix(m);
  const AcGePoint3d p = m * AcGePoint3d(1, 1, 1);
  EXPECT_TRUE(p.isEqualTo({2, 3, 1}));
  EXPECT_TRUE(AcGeScale3d(4) == AcGeScale3d(4, 4, 4));
  EXPECT_FALSE(AcGeScale3d::kIdentity == AcGeScale3d(1, 1, 2));
}

}  // namespace

namespace {

// convertToLocal takes a plane as normal and elevation, overwrites both with the transformed plane
// and returns the 2D transform between the two planes' own coordinates. In the lift row (1,2) goes
// into the 2D transform and 30 into the elevation, 5 to 35. In the scale row the normal (0,0,2)
// comes back at unit length.
TEST(AcGeMatrix3dLocal, ConvertToLocalGivesThePlanarTransformAndTheNewPlane) {
  const struct {
    const char* what;
    AcGeMatrix3d xform;
    AcGeVector3d normal;
    double elevation;
    AcGePoint2d from, to;
    AcGeVector3d newNormal;
    double newElevation;
  } cases[] = {
      {"turn about z", AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis), {0, 0, 1}, 5, {10, 0}, {0, 10},
       {0, 0, 1}, 5},
      {"lift", AcGeMatrix3d::translation(AcGeVector3d(1, 2, 30)), {0, 0, 1}, 5, {10, 0}, {11, 2}, {0, 0, 1}, 35},
      {"scale", AcGeMatrix3d::scaling(2.0), {0, 0, 2}, 5, {1, 1}, {2, 2}, {0, 0, 1}, 10},
      // Turned onto its side about x: the new plane's axes by the arbitrary-axis rule are
      // world x and z, so the point keeps its coordinates.
      {"tilt about x", AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kXAxis), {0, 0, 1}, 0, {3, 4}, {3, 4},
       {0, -1, 0}, 0},
  };
  for (const auto& c : cases) {
    // Copies, because the call writes to both arguments and the table is const.
    AcGeVector3d normal = c.normal;
    double elevation = c.elevation;
    const AcGeMatrix2d local = c.xform.convertToLocal(normal, elevation);
    EXPECT_TRUE(normal.isEqualTo(c.newNormal)) << c.what;
    EXPECT_NEAR(elevation, c.newElevation, 1e-12) << c.what;
    const AcGePoint2d to = local * c.from;
    EXPECT_NEAR(to.x, c.to.x, 1e-9) << c.what;
    EXPECT_NEAR(to.y, c.to.y, 1e-9) << c.what;
  }
  // A zero normal defines no plane, so the result acts as the identity and the elevation stays 3.
  AcGeVector3d zero;
  double elevation = 3;
  const AcGeMatrix2d same = AcGeMatrix3d::kIdentity.convertToLocal(zero, elevation);
  EXPECT_EQ((same * AcGePoint2d(1, 2)).x, 1.0);
  EXPECT_EQ(elevation, 3.0);
}

TEST(AcGeMatrix2d, ProductsApplyTheRightFactorFirst) {
  AcGeMatrix2d turn;
  turn(0, 0) = 0;
  turn(0, 1) = -1;
  turn(1, 0) = 1;
  turn(1, 1) = 0;
  AcGeMatrix2d shift;
  shift(0, 2) = 10;
  // The shift acts first, (1,0) to (11,0), and the turn then gives (0,11). The vector below skips
  // the shift and gives (0,1).
  const AcGePoint2d p = (turn * shift) * AcGePoint2d(1, 0);
  EXPECT_EQ(p.x, 0.0);
  EXPECT_EQ(p.y, 11.0);
  const AcGeVector2d v = (turn * shift) * AcGeVector2d(1, 0);
  EXPECT_EQ(v.x, 0.0);
  EXPECT_EQ(v.y, 1.0);
}

}  // namespace
