// The circular straight duct: its minimum length, stretching, and the openings of side
// branches (fit, collision, sliding, side connection).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "catalogue/MvProportions.h"
#include "filing/MvCopyFiler.h"
#include "joint/MvCircJoint.h"
#include "joint/VCircCurvedOpening.h"
#include "joint/VCircGrasp.h"
#include "joint/VRectGrasp.h"
#include "object/MvBuildAllClasses.h"
#include "products/circular/VCircStraight.h"
#include "settings/MvDisciplinePipe.h"
#include "settings/MvDisciplineVent.h"

namespace {

constexpr double kPi = std::numbers::pi;

class CircStraight : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
  void SetUp() override { MvProduct::pProportions = nullptr; }
  void TearDown() override { MvProduct::pProportions = saved; }

  MvProportions* saved = MvProduct::pProportions;
};

// A duct of diameter 400 and length 1000 whose axis runs from the origin along axis.
std::unique_ptr<VCircStraight> Duct(const AcGeVector3d& axis = AcGeVector3d::kXAxis) {
  auto duct = std::make_unique<VCircStraight>(400, 1000);
  duct->situation = MvSituation(AcGePoint3d::kOrigin + axis * 500, axis, axis.perpVector().normal());
  return duct;
}

// The world situation of an opening at distance along the duct's axis from its start,
// a quarter diameter off the axis in the direction out (a unit vector across the axis),
// facing facing (out when not given).
MvSituation Opening(VCircStraight& duct, double along, const AcGeVector3d& out,
                    const AcGeVector3d* facing = nullptr) {
  const AcGeVector3d axis = (duct.EndPoint() - duct.StartPoint()).normal();
  const AcGePoint3d at = duct.StartPoint() + axis * along + out * (duct.GetDiameter() / 4);
  const AcGeVector3d x = facing ? *facing : out;
  return MvSituation(at, x, axis.crossProduct(x).normal());
}

// A circular opening of that diameter, local to the duct, at axial x facing out.
MvJoint* LocalOpening(double diameter, double x, const AcGeVector3d& out) {
  auto* opening = new VCircCurvedOpening;
  opening->dimension.Set(diameter);
  opening->situation = MvSituation(AcGePoint3d(x, 0, 0) + out * 100, out, AcGeVector3d::kXAxis.crossProduct(out));
  return opening;
}

TEST_F(CircStraight, MinimumLengthByDisciplineAndTable) {
  VCircStraight duct(200, 1000);
  EXPECT_EQ(duct.MinLength(), 10) << "no proportion table";
  MvProportions table("SE");
  table.SetCircMinLengths({{100, 40}, {200, 60}});
  MvProduct::pProportions = &table;
  EXPECT_EQ(duct.MinLength(), 60);
  ASSERT_TRUE(duct.SetDiscipline(new MvDisciplineVent));
  EXPECT_EQ(duct.MinLength(), 60);
  ASSERT_TRUE(duct.SetDiscipline(new MvDisciplinePipe));
  EXPECT_EQ(duct.MinLength(), 1) << "piping has no minimum lengths";
  duct.SetLength(0.5);
  EXPECT_EQ(duct.GetLength(), 1);
}

TEST_F(CircStraight, StretchKeepsTheMinimumAndRefusesCoincidentPoints) {
  VCircStraight duct(200, 1000);
  ASSERT_TRUE(duct.Stretch(AcGePoint3d(100, 0, 0), AcGePoint3d(100, 2, 0)));
  EXPECT_DOUBLE_EQ(duct.GetLength(), 10);
  EXPECT_TRUE(duct.StartPoint().isEqualTo(AcGePoint3d(100, 0, 0), AcGeTol()));
  EXPECT_NEAR(duct.EndPoint().distanceTo(AcGePoint3d(100, 10, 0)), 0, 1e-9);
  EXPECT_NEAR(duct.joints[1u]->situation.origin.x, 5, 1e-12);

  const MvSituation before = duct.situation;
  EXPECT_FALSE(duct.Stretch(AcGePoint3d(7, 7, 7), AcGePoint3d(7, 7, 7)));
  EXPECT_TRUE(duct.situation.origin.isEqualTo(before.origin, AcGeTol()));
  EXPECT_TRUE(duct.situation.xAxis.isEqualTo(before.xAxis, AcGeTol()));
  EXPECT_EQ(duct.GetLength(), 10);
  EXPECT_EQ(duct.joints[0u]->situation.origin.x, -5);
}

// The fit of an opening does not depend on the frame the duct builds around its axis:
// each case runs on a duct along x and on one along z (where the perpendicular vector
// rule takes another branch).
TEST_F(CircStraight, AnOpeningFitsWhollyBetweenTheEndsPointingStraightOut) {
  for (const AcGeVector3d& axis : {AcGeVector3d::kXAxis, AcGeVector3d::kZAxis}) {
    auto duct = Duct(axis);
    const AcGeVector3d out = axis.perpVector().normal().crossProduct(axis).normal();
    const MvCircDim width(100);
    const auto fits = [&](const MvSituation& at) {
      return duct->SoftJointPositionIsValid(duct->StartPoint(), duct->EndPoint(), at, width);
    };
    EXPECT_FALSE(fits(Opening(*duct, 40, out))) << "40 mm from an end: sticks out";
    EXPECT_TRUE(fits(Opening(*duct, 50, out)));
    EXPECT_FALSE(fits(Opening(*duct, 960, out)));
    EXPECT_TRUE(fits(Opening(*duct, 950, out)));
    AcGeVector3d leaning = out;
    leaning.rotateBy(10 * kPi / 180, axis.crossProduct(out));
    EXPECT_FALSE(fits(Opening(*duct, 500, out, &leaning))) << "10 degrees off radial";
    MvSituation deep = Opening(*duct, 500, out);
    deep.origin += out * 20;
    EXPECT_FALSE(fits(deep)) << "20 mm off the quarter diameter";
  }
}

TEST_F(CircStraight, OpeningsCollideCloseAlongTheAxisAndFacingAlike) {
  VCircStraight duct(400, 1000);
  const AcGeVector3d up(0, 0, 1), side(0, 1, 0);
  ASSERT_EQ(duct.AddSoftJoint(LocalOpening(100, 0, up)), 2);
  std::unique_ptr<MvJoint> sideways(LocalOpening(100, 0, side));
  EXPECT_FALSE(duct.CollidiesWithJoints(sideways.get(), -1)) << "90 degrees apart";
  std::unique_ptr<MvJoint> near(LocalOpening(100, 80, up));
  EXPECT_TRUE(duct.CollidiesWithJoints(near.get(), -1));
  EXPECT_FALSE(duct.CollidiesWithJoints(near.get(), 2)) << "its own entry is skipped";
  std::unique_ptr<MvJoint> far(LocalOpening(100, 100, up));
  EXPECT_FALSE(duct.CollidiesWithJoints(far.get(), -1));

  EXPECT_EQ(duct.AddSoftJoint(near.get()), -1);
  EXPECT_FALSE(near->IsHard()) << "refused, still the caller's, already soft";
  EXPECT_EQ(duct.joints.NumberOfSoftJoints(), 1);
  EXPECT_EQ(duct.AddSoftJoint(far.release()), 3);
}

// A small side-mounted product: one grasp joint of the given kind, seated a quarter of
// the duct's diameter off its axis, pointing into the duct.
class TestSaddle : public MvProduct {
 public:
  explicit TestSaddle(MvJoint* grasp, const AcGePoint3d& at) {
    grasp->situation = MvSituation(at, AcGeVector3d(0, 0, -1), AcGeVector3d(1, 0, 0));
    joints.Insert(grasp, 0);
  }
};

// A new circular grasp of that diameter, owned by the caller.
VCircGrasp* CircularGrasp(double diameter) {
  auto* grasp = new VCircGrasp;
  grasp->dimension.Set(diameter);
  return grasp;
}

TEST_F(CircStraight, ASideConnectionMountsAGraspAsAnOpening) {
  VCircStraight duct(400, 1000);
  duct.situation.origin = AcGePoint3d(500, 0, 0);
  TestSaddle saddle(CircularGrasp(100), AcGePoint3d(300, 0, 100));
  ASSERT_TRUE(duct.ConnectToSide(&saddle, 0));
  ASSERT_NE(duct.joints[2u], nullptr);
  EXPECT_NE(VCircCurvedOpening::Cast(duct.joints[2u]), nullptr);
  EXPECT_FALSE(duct.joints[2u]->IsHard());
  EXPECT_TRUE(duct.joints[2u]->situation.origin.isEqualTo(AcGePoint3d(-200, 0, 100), AcGeTol()));
  EXPECT_TRUE(duct.joints[2u]->situation.xAxis.isEqualTo(AcGeVector3d(0, 0, 1), AcGeTol()));
  EXPECT_TRUE(duct.connections.Find(2, nullptr));
  EXPECT_TRUE(saddle.connections.Find(0, nullptr));

  auto* rect = new VRectGrasp;
  TestSaddle other(rect, AcGePoint3d(700, 0, 100));
  EXPECT_FALSE(duct.ConnectToSide(&other, 0));
  EXPECT_EQ(duct.joints.NumberOfSoftJoints(), 1);
  EXPECT_EQ(other.connections.size(), 0);
}

// An opening that fits but whose partner refuses the connection (its grasp is joined
// already) is taken out again.
TEST_F(CircStraight, ARefusedSideConnectionLeavesNoOpening) {
  VCircStraight duct(400, 1000);
  duct.situation.origin = AcGePoint3d(500, 0, 0);
  TestSaddle saddle(CircularGrasp(100), AcGePoint3d(300, 0, 100));
  VCircStraight elsewhere(400, 1000);
  ASSERT_TRUE(saddle.ConnectWith(&elsewhere, 0, 1));
  EXPECT_FALSE(duct.ConnectToSide(&saddle, 0));
  EXPECT_EQ(duct.joints.NumberOfSoftJoints(), 0);
  EXPECT_EQ(duct.joints[2u], nullptr);
  EXPECT_EQ(duct.connections.size(), 0);
  EXPECT_EQ(saddle.connections.size(), 1);
}

TEST_F(CircStraight, AnOpeningSlidesAlongTheDuctOrTheDuctMoves) {
  VCircStraight duct(400, 1000);
  duct.situation.origin = AcGePoint3d(500, 0, 0);
  const AcGeVector3d up(0, 0, 1);
  ASSERT_EQ(duct.AddSoftJoint(LocalOpening(100, -300, up)), 2);
  ASSERT_EQ(duct.AddSoftJoint(LocalOpening(100, 300, up)), 3);

  duct.SetJointPosition(AcGePoint3d(400, 0, 100), 2);
  EXPECT_TRUE(duct.joints[2u]->situation.origin.isEqualTo(AcGePoint3d(-100, 0, 100), AcGeTol()));
  EXPECT_TRUE(duct.joints[2u]->situation.xAxis.isEqualTo(up, AcGeTol()));
  EXPECT_TRUE(duct.situation.origin.isEqualTo(AcGePoint3d(500, 0, 0), AcGeTol()));

  // 750 would overlap the other opening at 800: the whole duct moves by 350 instead.
  duct.SetJointPosition(AcGePoint3d(750, 0, 100), 2);
  EXPECT_TRUE(duct.joints[2u]->situation.origin.isEqualTo(AcGePoint3d(-100, 0, 100), AcGeTol()));
  EXPECT_TRUE(duct.situation.origin.isEqualTo(AcGePoint3d(850, 0, 0), AcGeTol()));
}

TEST_F(CircStraight, StretchingAlongTheAxisKeepsTheOpeningsInTheDrawing) {
  VCircStraight duct(400, 1000);
  duct.situation.origin = AcGePoint3d(500, 0, 0);
  ASSERT_EQ(duct.AddSoftJoint(LocalOpening(100, -200, AcGeVector3d(0, 0, 1))), 2);
  const AcGePoint3d world = duct.GetGlobalJointPosition(2);

  ASSERT_TRUE(duct.Stretch(AcGePoint3d(100, 0, 0), AcGePoint3d(1500, 0, 0)));
  EXPECT_DOUBLE_EQ(duct.GetLength(), 1400);
  EXPECT_TRUE(duct.GetGlobalJointPosition(2).isEqualTo(world, AcGeTol()));
  EXPECT_NEAR(duct.joints[2u]->situation.origin.x, -500, 1e-9);

  EXPECT_FALSE(duct.Stretch(AcGePoint3d(320, 0, 0), AcGePoint3d(1500, 0, 0)))
      << "the opening at 300 would stick out of a duct from 320";
  EXPECT_DOUBLE_EQ(duct.GetLength(), 1400);
  EXPECT_TRUE(duct.GetGlobalJointPosition(2).isEqualTo(world, AcGeTol()));
}

// A record keeps the openings it files, and the ends follow the measures whatever the
// record says of them.
TEST_F(CircStraight, ARecordKeepsItsOpeningsAndPlacesItsEnds) {
  VCircStraight duct(400, 1000);
  ASSERT_EQ(duct.AddSoftJoint(LocalOpening(100, -300, AcGeVector3d(0, 0, 1))), 2);
  ASSERT_EQ(duct.AddSoftJoint(LocalOpening(160, 200, AcGeVector3d(0, 1, 0))), 3);
  const MvSituation first = duct.joints[2u]->situation, second = duct.joints[3u]->situation;
  duct.joints[0u]->situation.origin = AcGePoint3d(7, 7, 7);  // filed out of place
  duct.joints[1u]->situation.origin = AcGePoint3d::kOrigin;

  MvCopyFiler record;
  duct.OutFields(&record);
  VCircStraight read;
  read.InFields(&record);
  EXPECT_EQ(read.GetDiameter(), 400);
  EXPECT_EQ(read.GetLength(), 1000);
  EXPECT_EQ(read.joints.NumberOfHardJoints(), 2);
  EXPECT_TRUE(read.joints[0u]->situation.origin.isEqualTo(AcGePoint3d(-500, 0, 0), AcGeTol()));
  EXPECT_TRUE(read.joints[1u]->situation.origin.isEqualTo(AcGePoint3d(500, 0, 0), AcGeTol()));
  ASSERT_EQ(read.joints.NumberOfSoftJoints(), 2);
  const struct {
    unsigned index;
    const MvSituation& situation;
    double diameter;
  } openings[] = {{2, first, 100}, {3, second, 160}};
  for (const auto& opening : openings) {
    const auto* kept = VCircCurvedOpening::Cast(read.joints[opening.index]);
    ASSERT_NE(kept, nullptr) << opening.index;
    EXPECT_FALSE(kept->IsHard());
    EXPECT_EQ(kept->dimension.GetWidth(), opening.diameter);
    EXPECT_TRUE(kept->situation.origin.isEqualTo(opening.situation.origin, AcGeTol())) << opening.index;
    EXPECT_TRUE(kept->situation.xAxis.isEqualTo(opening.situation.xAxis, AcGeTol())) << opening.index;
    EXPECT_TRUE(kept->situation.yAxis.isEqualTo(opening.situation.yAxis, AcGeTol())) << opening.index;
  }
}

}  // namespace
