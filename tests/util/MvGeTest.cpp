/*
 * Checks how MvGe snaps bend angles to allowed ones, how its tolerance tests treat their limits,
 * and how the point orderings group nearly equal keys. Angles go in as radians and are matched
 * against lists in degrees, taken from the shared start-up list or from a discipline asked for a
 * given size. Small disciplines defined here supply known lists. The fixture resets the shared
 * list and tolerances before each of its tests, so a test may change a tolerance without putting
 * it back; the ordering tests do without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "settings/MvDisciplineBase.h"
#include "support/ScopedValue.h"
#include "util/MvGe.h"
#include "util/MvUtil.h"

namespace {

double Radians(double degrees) { return (degrees * MvPi) / 180.0; }

// Gives a fixed list of allowed angles for every size.
class ListDiscipline : public MvDisciplineBase {
 public:
  explicit ListDiscipline(std::vector<double> list) : angles(std::move(list)) {}
  void GetPossibleAngles(double size, std::vector<double>& out) const override {
    // Appends to the caller's vector and does not clear it.
    out.insert(out.end(), angles.begin(), angles.end());
  }

 private:
  std::vector<double> angles;
};

std::vector<double> WholeDegrees() {
  std::vector<double> list;
  for (int i = 0; i <= 90; ++i) list.push_back(i);
  return list;
}

// Puts the start-up values in place and restores the module image's afterwards.
class MvGeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MvGe::distanceTolerance = 1.0;
    MvGe::angleTolerance = 3.0;
    // The list is in degrees and ascending, unlike the angles passed to the snapping calls.
    MvGe::circAngles = {0, 15, 30, 45, 60, 90};
  }
  void TearDown() override { MvGe::circAngles.clear(); }
};

TEST_F(MvGeTest, SnapsToTheStartUpList) {
  const struct {
    double radians;
    double degrees;
  } cases[] = {
      {0.0, 0},
      {22.5 * MvPi / 180.0, 30},  // a tie takes the larger
      {Radians(37), 30},
      {Radians(52.5), 60},
      {Radians(75), 90},
      {Radians(90), 90},
      {Radians(100), 90},
      {Radians(135), 90},
      {Radians(-40), 45},
      {Radians(-30), 30},
      {Radians(7.5), 0},  // comes back as 7.499999999999999
  };
  for (const auto& c : cases) EXPECT_EQ(MvGe::GetDiscreteBendAngle(c.radians), c.degrees) << c.radians;
  // The Rad form returns the snapped angle in radians: 40 snaps to 45 degrees, a quarter of pi.
  EXPECT_EQ(MvGe::GetDiscreteBendAngleRad(Radians(40)), 0.7853981633974483);
}

TEST_F(MvGeTest, SnapsToADisciplineList) {
  ListDiscipline whole(WholeDegrees());
  ListDiscipline sewer({0, 15, 22, 30, 45, 67, 88, 90});
  ListDiscipline none({});
  ListDiscipline single({45});
  const struct {
    MvDisciplineBase* discipline;
    double degrees;
    // For the sewer list 80 lies above 77.5, the middle of 67 and 88, so it gives 88, and 89 is a
    // tie that goes to 90. An empty list or one with a single entry gives 0, even where that entry
    // is only 5 degrees away.
    double snapped;
  } cases[] = {{&whole, 22.5, 23}, {&whole, 33.4, 33}, {&sewer, 80, 88}, {&sewer, 89, 90},
               {&none, 50, 0},     {&single, 50, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(MvGe::GetDiscreteBendAngle(Radians(c.degrees), 200.0, c.discipline), c.snapped) << c.degrees;
    EXPECT_EQ(MvGe::GetDiscreteBendAngleRad(Radians(c.degrees), 200.0, c.discipline), Radians(c.snapped));
  }
  MvDisciplineBase base;
  EXPECT_EQ(MvGe::GetDiscreteBendAngle(Radians(50), 100.0, &base), 0.0);
  // 88.5 snaps to 88 and is half a degree off, within the tolerance of 3. 80 also snaps to 88 but
  // is 8 off.
  EXPECT_TRUE(MvGe::IsValidAngle(Radians(88.5), 200.0, &sewer));
  EXPECT_FALSE(MvGe::IsValidAngle(Radians(80), 200.0, &sewer));
}

// Allows every fifth degree below 200 mm and only right angles from there.
class SizedDiscipline : public MvDisciplineBase {
 public:
  void GetPossibleAngles(double size, std::vector<double>& out) const override {
    if (size >= 200.0) {
      out.insert(out.end(), {0, 90});
      return;
    }
    for (int angle = 0; angle <= 90; angle += 5) out.push_back(angle);
  }
};

TEST_F(MvGeTest, TheDisciplinesListIsAskedForTheSize) {
  SizedDiscipline sized;
  // At size 100, 37 is nearer to 35 than to 40. Size 200 already belongs to the coarse list, where
  // 37 is below the middle of 0 and 90 and falls to 0.
  EXPECT_EQ(MvGe::GetDiscreteBendAngle(Radians(37), 100.0, &sized), 35);
  EXPECT_EQ(MvGe::GetDiscreteBendAngle(Radians(37), 200.0, &sized), 0);
  EXPECT_TRUE(MvGe::IsValidAngle(Radians(36), 199.0, &sized));
  EXPECT_FALSE(MvGe::IsValidAngle(Radians(36), 250.0, &sized));
}

TEST_F(MvGeTest, WithoutAnInstalledAngleListEveryDisciplineAllowsTheStartUpList) {
  // Clears the installed function for this test only; the guard restores it at the end of the
  // scope, so later tests get discipline lists again.
  aerodux::test::ScopedValue<MvGe::DisciplineAngles> none(MvGe::disciplineAngles, nullptr);
  ListDiscipline sewer({0, 15, 22, 30, 45, 67, 88, 90});
  EXPECT_EQ(MvGe::GetDiscreteBendAngle(Radians(80), 200.0, &sewer), 90);  // the sewer list gives 88
  // With nothing installed the discipline is not needed, so null is accepted.
  EXPECT_EQ(MvGe::GetDiscreteBendAngleRad(Radians(40), 200.0, nullptr), Radians(45));
  EXPECT_TRUE(MvGe::IsValidAngle(Radians(61), 200.0, &sewer));
}

TEST_F(MvGeTest, ValidAnglesLieWithinTheToleranceOfTheirSignedSnap) {
  EXPECT_TRUE(MvGe::IsValidAngle(Radians(32)));
  // 33 is a full 3 degrees from 30, and a difference equal to the tolerance is refused.
  EXPECT_FALSE(MvGe::IsValidAngle(Radians(33)));
  // The snap of -30 is +30, so the signed difference is 60 degrees. Near zero the sign matters
  // little: -2 snaps to 0 and is only 2 off.
  EXPECT_FALSE(MvGe::IsValidAngle(Radians(-30)));
  EXPECT_TRUE(MvGe::IsValidAngle(Radians(-2)));
  MvGe::angleTolerance = 0.1;  // as the tee joiner does for sewers
  EXPECT_FALSE(MvGe::IsValidAngle(Radians(30.5)));
}

TEST_F(MvGeTest, ToleranceComparisonsAreStrict) {
  EXPECT_FALSE(MvGe::IsTolerant(3.0));
  EXPECT_TRUE(MvGe::IsTolerant(2.999));
  // The value is compared with its sign, so any negative number passes; a caller who means a size
  // must pass the absolute value.
  EXPECT_TRUE(MvGe::IsTolerant(-50.0));
  EXPECT_FALSE(MvGe::IsEqual(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  EXPECT_TRUE(MvGe::IsEqual(AcGePoint3d(0, 0, 0), AcGePoint3d(0.999, 0, 0)));
  EXPECT_FALSE(MvGe::IsEqual(AcGeVector3d(1, 0, 0), AcGeVector3d(-1, 0, 0)));
  // Vectors are compared by angle against the 3 degree tolerance: a y of 0.05 tilts by about 2.86
  // degrees, 0.06 by about 3.43. Opposite vectors are not equal.
  EXPECT_TRUE(MvGe::IsEqual(AcGeVector3d(1, 0, 0), AcGeVector3d(1, 0.05, 0)));
  EXPECT_FALSE(MvGe::IsEqual(AcGeVector3d(1, 0, 0), AcGeVector3d(1, 0.06, 0)));
  MvGe::distanceTolerance = 0.001;  // a metre drawing
  EXPECT_FALSE(MvGe::IsEqual(AcGePoint3d(0, 0, 0), AcGePoint3d(0.001, 0, 0)));
  EXPECT_EQ(MvGe::DistTol(), 0.001);
}

TEST_F(MvGeTest, InBetweenNeedsAnAllowanceOnTheSegment) {
  const AcGePoint3d p1(0, 0, 0);
  const AcGePoint3d p2(10, 0, 0);
  // A zero allowance refuses even a point exactly on the segment, so callers need a positive one.
  // With 0.001 the point at 4 passes, while the one at 11, a unit past p2, does not.
  EXPECT_FALSE(MvGe::IsInBetween(p1, p2, AcGePoint3d(4, 0, 0), 0.0));
  EXPECT_TRUE(MvGe::IsInBetween(p1, p2, AcGePoint3d(4, 0, 0), 0.001));
  EXPECT_FALSE(MvGe::IsInBetween(p1, p2, AcGePoint3d(11, 0, 0), 0.001));
}

TEST(PointOrderings, NearPointsAreOneKey) {
  const AcGePoint3d origin(0, 0, 0);
  // Two points count as the same key when neither is less than the other, so each near pair is
  // tried both ways.
  EXPECT_FALSE(PointLess(origin, AcGePoint3d(0.000009, 0, 0)));
  EXPECT_FALSE(PointLess(AcGePoint3d(0.000009, 0, 0), origin));
  EXPECT_TRUE(PointLess(origin, AcGePoint3d(0.00002, 0, 0)));
  EXPECT_FALSE(PointLess(AcGePoint3d(0.00002, 0, 0), origin));
  // The first coordinate that clearly differs decides, in the order x, y, z; later ones are
  // ignored.
  EXPECT_TRUE(PointLess(AcGePoint3d(1, 5, 9), AcGePoint3d(2, 0, 0)));
  EXPECT_TRUE(PointLess(AcGePoint3d(1, 0, 9), AcGePoint3d(1, 1, 0)));
  EXPECT_TRUE(PointLess(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 1)));
  EXPECT_FALSE(Point3dLess()(origin, AcGePoint3d(0, 0.000009, 0)));
  EXPECT_TRUE(Point3dLess()(origin, AcGePoint3d(0, 0.00002, 0)));
  // The 2D ordering is coarser: 0.00009 still counts as equal here, whereas the 3D one already
  // separates 0.00002.
  EXPECT_FALSE(Point2dLess()(AcGePoint2d(0, 0), AcGePoint2d(0.00009, 0)));
  EXPECT_FALSE(Point2dLess()(AcGePoint2d(0.00009, 0), AcGePoint2d(0, 0)));
  EXPECT_TRUE(Point2dLess()(AcGePoint2d(0, 0), AcGePoint2d(0.0002, 0)));

  std::map<AcGePoint3d, int, Point3dLess> keys;
  keys[origin] = 1;
  // This finds the existing entry and overwrites its value, so the map keeps one key, the origin,
  // with value 2.
  keys[AcGePoint3d(0, 0, 0.000005)] = 2;
  EXPECT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys.begin()->second, 2);
}

TEST(PointOrderings, SegmentsOrderByFirstThenSecond) {
  using Segment = std::pair<AcGePoint3d, AcGePoint3d>;
  const Segment ab{{0, 0, 0}, {1, 0, 0}};
  const Segment ba{{1, 0, 0}, {0, 0, 0}};
  const Segment ac{{0, 0, 0}, {2, 0, 0}};
  EXPECT_TRUE(PointPairLess(ab, ba));
  EXPECT_FALSE(PointPairLess(ba, ab));
  EXPECT_TRUE(PointPairLess(ab, ac));
  // The first points differ by 0.000001 and count as equal, so the second points decide, and they
  // are the same.
  EXPECT_FALSE(PointPairLess(ab, Segment{{0.000001, 0, 0}, {1, 0, 0}}));
}

}  // namespace
