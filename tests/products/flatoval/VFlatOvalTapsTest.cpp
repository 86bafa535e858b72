// Taps on flat-oval straights: where they may lie, how a new one is tested against the
// others, opening and connecting a branch on a side, moving a tap and stretching the
// duct under its taps.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "joint/VCircCurvedOpening.h"
#include "joint/VCircEnd.h"
#include "joint/VCircGrasp.h"
#include "joint/VCircOpening.h"
#include "joint/VFlatOvalCurvedOpening.h"
#include "joint/VFlatOvalFemale.h"
#include "joint/VFlatOvalGrasp.h"
#include "products/flatoval/FlatOvalTestFixture.h"
#include "products/flatoval/VFlatOvalStraight.h"

namespace {

using FlatOvalTaps = flatoval_test::FlatOvalProducts;
using flatoval_test::CircBranch;

const AcGeVector3d kAlong(1, 0, 0), kAcross(0, 1, 0), kUp(0, 0, 1);

// The straight 600 wide, 300 high and 3000 long, at the origin along world x: its +y
// half-round side is tested about y = W/2 - H/4 = 225.
std::unique_ptr<VFlatOvalStraight> Straight() { return std::make_unique<VFlatOvalStraight>(300, 600, 3000); }

// A soft joint of Kind and that width (product coordinates) at the point, facing out.
template <class Kind>
Kind* Tap(double width, const AcGePoint3d& at, const AcGeVector3d& out) {
  auto* tap = new Kind;
  if constexpr (std::is_base_of_v<MvCircJoint, Kind>) {
    tap->dimension.Set(width);
  } else {
    tap->dimension.Set(width / 2, width);
  }
  tap->situation = MvSituation(at, out, out.perpVector().normal());
  tap->hard = false;
  return tap;
}

// Adds the tap, or deletes it when it is refused; the index or -1.
int Add(VFlatOvalStraight& straight, MvJoint* tap) {
  const int index = straight.AddSoftJoint(tap);
  if (index < 0) delete tap;
  return index;
}

TEST_F(FlatOvalTaps, ANewTapCollidesWithinItsFullSizeAndHalfTheOthers) {
  auto straight = Straight();
  ASSERT_EQ(Add(*straight, Tap<VFlatOvalFemale>(200, AcGePoint3d(0, 0, 150), kUp)), 2);
  const struct {
    AcGePoint3d at;
    bool collides;
  } cases[] = {
      {AcGePoint3d(299.9, 0, 150), true},   // 200 + 100 apart, less a hair
      {AcGePoint3d(-299.9, 0, 150), true},
      {AcGePoint3d(300, 0, 150), false},    // strictly closer only
      {AcGePoint3d(100, 75, 150), true},    // a quarter of the height across still meets
      {AcGePoint3d(100, 75.01, 150), false},
      {AcGePoint3d(100, 0, 150 - 75.01), false},
  };
  for (const auto& c : cases) {
    std::unique_ptr<MvJoint> tap(Tap<VFlatOvalFemale>(200, c.at, kUp));
    EXPECT_EQ(straight->CollidiesWithJoints(tap.get(), -1), c.collides) << c.at.x << " " << c.at.y << " " << c.at.z;
  }
  // Not the skipped tap, and never the ends: at joint 0's place nothing else lies.
  std::unique_ptr<MvJoint> same(Tap<VFlatOvalFemale>(200, AcGePoint3d(0, 0, 150), kUp));
  EXPECT_FALSE(straight->CollidiesWithJoints(same.get(), 2));
  std::unique_ptr<MvJoint> atEnd(Tap<VFlatOvalFemale>(300, AcGePoint3d(-1500, 0, 0), -kAlong));
  EXPECT_FALSE(straight->CollidiesWithJoints(atEnd.get(), -1));

  // A refused joint stays the caller's, soft, and the list as it was.
  auto* refused = Tap<VCircCurvedOpening>(100, AcGePoint3d(50, 0, 150), kUp);
  refused->hard = true;
  EXPECT_EQ(straight->AddSoftJoint(refused), -1);
  EXPECT_FALSE(refused->IsHard());
  EXPECT_EQ(straight->joints.NumberOfSoftJoints(), 1);
  delete refused;
}

TEST_F(FlatOvalTaps, AFlatTapLiesOnASideByItsOriginWithinTheTolerance) {
  auto straight = Straight();
  const MvSituation axis;  // the duct's own frame at the origin
  const auto on = [&](const AcGePoint3d& at) {
    return straight->SoftFlatJointPositionIsValid(axis, 3000, MvSituation(at, kUp, kAlong));
  };
  EXPECT_TRUE(on(AcGePoint3d(1500.5, 0, 150)));
  EXPECT_FALSE(on(AcGePoint3d(1501, 0, 150))) << "t past the end";
  EXPECT_FALSE(on(AcGePoint3d(-1501, 0, -150)));
  EXPECT_TRUE(on(AcGePoint3d(0, 299, 150))) << "the upper side counts its full width";
  EXPECT_TRUE(on(AcGePoint3d(0, 300, 0))) << "the plane touching the +y half-round";
  EXPECT_FALSE(on(AcGePoint3d(0, 0, 0)));

  // The point form takes any joint that is no curved opening to the sides.
  VCircOpening opening;
  EXPECT_TRUE(straight->SoftJointPositionIsValid(straight->StartPoint(), straight->EndPoint(),
                                                 MvSituation(AcGePoint3d(0, 299, 150), kUp, kAlong), &opening));
}

// A curved opening of diameter 200 on the +y half-round side at x, facing out.
MvSituation Curved(double x, const AcGeVector3d& out = kAcross) {
  return MvSituation(AcGePoint3d(x, 225, 0), out, out.perpVector().normal());
}

TEST_F(FlatOvalTaps, ACurvedTapLiesWithinTheDuctOnAHalfRoundSideFacingOut) {
  auto straight = Straight();
  const AcGePoint3d start = straight->StartPoint(), end = straight->EndPoint();
  const MvCircDim size(200);
  const auto fits = [&](const MvSituation& tap) {
    return straight->SoftCurvedJointPositionIsValid(start, end, tap, size);
  };
  EXPECT_TRUE(fits(Curved(1400))) << "reaching exactly to the end";
  EXPECT_TRUE(fits(Curved(-1400)));
  EXPECT_FALSE(fits(Curved(1400.5)));
  EXPECT_FALSE(fits(Curved(0, kAlong))) << "along the duct";
  EXPECT_FALSE(fits(Curved(0, -kAcross))) << "towards the axis";
  EXPECT_TRUE(fits(MvSituation(AcGePoint3d(0, -225, 0), -kAcross, kAlong))) << "the -y side";
  EXPECT_TRUE(fits(MvSituation(AcGePoint3d(0, 235, 10), kAcross, kAlong))) << "10 off both ways";
  EXPECT_FALSE(fits(MvSituation(AcGePoint3d(0, 235.1, 0), kAcross, kAlong)));
  EXPECT_FALSE(fits(MvSituation(AcGePoint3d(0, 225, 10.1), kAcross, kAlong)));
  // A flat-oval section counts its width along the duct.
  EXPECT_FALSE(straight->SoftCurvedJointPositionIsValid(start, end, Curved(1400), MvFlatOvalDim(100, 201)));
}

TEST_F(FlatOvalTaps, AnyPlacementOrRollAcceptsTheTapsItCarries) {
  const MvSituation placements[] = {
      MvSituation(),
      MvSituation(AcGePoint3d(100, 200, 300), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)),  // along world Y
      MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1)),         // rolled a quarter
      MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0)),         // upright
  };
  VCircCurvedOpening curved;
  curved.dimension.Set(200);
  VCircOpening flat;
  const struct {
    MvSituation local;
    MvJoint* joint;
    bool valid;
  } taps[] = {
      {Curved(1400), &curved, true},
      {Curved(-300, -kAcross), &curved, false},
      {MvSituation(AcGePoint3d(0, -225, 0), -kAcross, kAlong), &curved, true},
      {MvSituation(AcGePoint3d(700, 100, 150), kUp, kAlong), &flat, true},
      {MvSituation(AcGePoint3d(700, 100, 160), kUp, kAlong), &flat, false},
  };
  for (const MvSituation& placement : placements) {
    auto straight = Straight();
    straight->situation = placement;
    for (const auto& tap : taps) {
      MvSituation world = tap.local;
      world.TransformBy(placement.GetMatrix());
      EXPECT_EQ(straight->SoftJointPositionIsValid(straight->StartPoint(), straight->EndPoint(), world, tap.joint),
                tap.valid)
          << "placement x " << placement.xAxis.x << placement.xAxis.y << placement.xAxis.z << " tap at "
          << tap.local.origin.x << " " << tap.local.origin.y << " " << tap.local.origin.z;
    }
  }
}

TEST_F(FlatOvalTaps, AGraspOpensAHalfRoundSideAndACircularEndAFlatStrip) {
  auto straight = Straight();
  auto grasp = CircBranch<VCircGrasp>(200, AcGePoint3d(0, 225, 0), -kAcross);
  ASSERT_TRUE(straight->ConnectToSide(grasp.get(), 0));
  const auto* opening = VCircCurvedOpening::Cast(std::as_const(straight->joints)[2u]);
  ASSERT_NE(opening, nullptr);
  EXPECT_EQ(opening->dimension.GetWidth(), 200);
  EXPECT_EQ(opening->situation.origin, AcGePoint3d(0, 225, 0));
  EXPECT_EQ(opening->situation.xAxis, kAcross);
  EXPECT_FALSE(opening->IsHard());
  EXPECT_EQ(grasp->connections.size(), 1);

  // Overlapping the first: nothing opened, nothing connected.
  auto overlapping = CircBranch<VCircGrasp>(200, AcGePoint3d(150, 225, 0), -kAcross);
  EXPECT_FALSE(straight->ConnectToSide(overlapping.get(), 0));
  EXPECT_EQ(straight->joints.NumberOfSoftJoints(), 1);
  EXPECT_EQ(overlapping->connections.size(), 0);

  // A grasp off the half-round side opens nothing.
  auto off = CircBranch<VCircGrasp>(200, AcGePoint3d(800, 250, 0), -kAcross);
  EXPECT_FALSE(straight->ConnectToSide(off.get(), 0));

  // A circular end on the flat strip of the upper side.
  auto end = CircBranch<VCircEnd>(160, AcGePoint3d(800, 0, 150), -kUp);
  ASSERT_TRUE(straight->ConnectToSide(end.get(), 0));
  EXPECT_NE(VCircOpening::Cast(std::as_const(straight->joints)[3u]), nullptr);
  // Beyond the strip (|y| < (W - H)/2) the flat side does not take it.
  auto beyond = CircBranch<VCircEnd>(160, AcGePoint3d(-800, 200, 150), -kUp);
  EXPECT_FALSE(straight->ConnectToSide(beyond.get(), 0));
  EXPECT_EQ(straight->joints.NumberOfSoftJoints(), 2);
}

TEST_F(FlatOvalTaps, ARefusedConnectionLeavesNoOpeningBehind) {
  auto first = Straight();
  auto second = Straight();
  auto grasp = CircBranch<VCircGrasp>(200, AcGePoint3d(0, 225, 0), -kAcross);
  ASSERT_TRUE(first->ConnectToSide(grasp.get(), 0));
  // The grasp is joined already: the second duct opens nothing and says so.
  EXPECT_FALSE(second->ConnectToSide(grasp.get(), 0));
  EXPECT_EQ(second->joints.NumberOfSoftJoints(), 0);
  EXPECT_EQ(grasp->connections.size(), 1);
}

TEST_F(FlatOvalTaps, AFlatOvalGraspGetsAFlatOvalOpening) {
  auto straight = Straight();
  VFlatOvalGrasp grasp;
  grasp.dimension.Set(100, 250);
  grasp.situation = MvSituation(AcGePoint3d(-500, -225, 0), kAcross, kAlong);
  int index = -1;
  ASSERT_TRUE(straight->MakeOpeningJoint(&grasp, index));
  const auto* opening = VFlatOvalCurvedOpening::Cast(std::as_const(straight->joints)[static_cast<unsigned>(index)]);
  ASSERT_NE(opening, nullptr);
  EXPECT_EQ(opening->dimension, MvFlatOvalDim(100, 250));
  EXPECT_EQ(opening->situation.xAxis, -kAcross);
}

TEST_F(FlatOvalTaps, ATapSlidesWhereItFitsAndOtherwiseTheDuctMoves) {
  auto straight = Straight();
  const int index = Add(*straight, Tap<VCircCurvedOpening>(200, AcGePoint3d(0, 225, 0), kAcross));
  ASSERT_EQ(index, 2);
  straight->SetJointPosition(AcGePoint3d(1000, 225, 0), index);
  EXPECT_EQ(std::as_const(straight->joints)[2u]->situation.origin, AcGePoint3d(1000, 225, 0));
  EXPECT_EQ(straight->situation.origin, AcGePoint3d(0, 0, 0));
  // Off the duct: the whole straight moves so that the tap comes to the point.
  straight->SetJointPosition(AcGePoint3d(1000, 225, 500), index);
  EXPECT_EQ(straight->situation.origin, AcGePoint3d(0, 0, 500));
  EXPECT_EQ(straight->GetGlobalJointPosition(index), AcGePoint3d(1000, 225, 500));
}

TEST_F(FlatOvalTaps, CoincidentPointsStretchNothing) {
  auto straight = Straight();
  EXPECT_FALSE(straight->Stretch(AcGePoint3d(0, 0, 0), AcGePoint3d(1e-7, 0, 0)));
  EXPECT_EQ(straight->GetLength(), 3000);
  EXPECT_EQ(straight->situation.origin, AcGePoint3d(0, 0, 0));
}

TEST_F(FlatOvalTaps, AStretchKeepsTheTapsInPlaceOnTheDuctThatIsBuilt) {
  auto straight = Straight();
  ASSERT_EQ(Add(*straight, Tap<VCircCurvedOpening>(60, AcGePoint3d(1000, 225, 0), kAcross)), 2);
  ASSERT_EQ(Add(*straight, Tap<VCircOpening>(100, AcGePoint3d(-1000, 0, 150), kUp)), 3);
  const AcGePoint3d curved = straight->GetGlobalJointPosition(2), flat = straight->GetGlobalJointPosition(3);

  // Asked for 2000, built 2540 from the start: the curved tap lies on the built duct
  // only.
  ASSERT_TRUE(straight->Stretch(AcGePoint3d(-1500, 0, 0), AcGePoint3d(500, 0, 0)));
  EXPECT_EQ(straight->GetLength(), 2540);
  EXPECT_EQ(straight->EndPoint(), AcGePoint3d(1040, 0, 0));
  EXPECT_EQ(straight->GetGlobalJointPosition(2), curved);
  EXPECT_EQ(straight->GetGlobalJointPosition(3), flat);

  // A stretch that would leave the curved tap off the duct changes nothing.
  const MvSituation before = straight->situation;
  EXPECT_FALSE(straight->Stretch(AcGePoint3d(1010, 0, 0), AcGePoint3d(5000, 0, 0)));
  EXPECT_EQ(straight->GetLength(), 2540);
  EXPECT_EQ(straight->situation.origin, before.origin);
  EXPECT_EQ(straight->GetGlobalJointPosition(2), curved);

  // Longer, and the other way round: the taps stay where they are in the drawing.
  ASSERT_TRUE(straight->Stretch(AcGePoint3d(2000, 0, 0), AcGePoint3d(-2000, 0, 0)));
  EXPECT_EQ(straight->GetLength(), 4000);
  EXPECT_EQ(straight->GetGlobalJointPosition(2), curved);
  EXPECT_EQ(straight->GetGlobalJointPosition(3), flat);
}

}  // namespace
