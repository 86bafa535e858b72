/*
 * Checks where a product and its joints lie in the world and how moving, stretching and turning
 * change that. Joints and grips are held in the product's own coordinates and carried out through
 * its situation, so most tests set a situation, add joints and compare world points. The others
 * cover the search for the nearest joint, heights with insulation, and the offset of flanged
 * joints. Joints handed out in world coordinates are new objects that the caller must delete.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "acge/AcGeMatrix3d.h"
#include "catalogue/MvProportions.h"
#include "product/ProductTestClasses.h"

namespace {

using MvProductGeometryTest = ProductRegistryTest;

TEST_F(MvProductGeometryTest, LocalJointIsCarriedIntoTheWorldAndMovedUnlessLocked) {
  TestProduct p;
  p.situation.origin.set(100, 0, 0);
  p.Add(new MvCircJoint, 0);
  ExpectPoint(p.GetGlobalJointPosition(0), {100, 0, 0});
  std::unique_ptr<MvJoint> world(p.GetGlobalJoint(0));
  ASSERT_TRUE(world);
  ExpectPoint(world->situation.origin, {100, 0, 0});

  p.TransformBy(AcGeMatrix3d::translation({0, 50, 0}));
  ExpectPoint(p.GetGlobalJointPosition(0), {100, 50, 0});

  // A locked product ignores the move without reporting it, so the second translation by 50 leaves
  // y at 50.
  p.positionLocked = true;
  p.TransformBy(AcGeMatrix3d::translation({0, 50, 0}));
  ExpectPoint(p.GetGlobalJointPosition(0), {100, 50, 0});
}

TEST_F(MvProductGeometryTest, WorldJointTurnsWithTheProductAndKeepsKindAndSystemType) {
  TestProduct p;
  p.situation = MvSituation({10, 0, 0}, {0, 1, 0}, {-1, 0, 0});  // turned a quarter about z
  MvJoint* joint = p.Add(new VCircMale, 3, {5, 0, 0}, {1, 0, 0});
  joint->systemType = "Supply";
  std::unique_ptr<MvJoint> world(p.GetGlobalJoint(3));
  ASSERT_TRUE(world);
  EXPECT_TRUE(VCircMale::Cast(world.get()));
  EXPECT_EQ(world->systemType, "Supply");
  // The product's x axis points along world y, so the local 5 along x becomes 5 along y: (10, 0,
  // 0) goes to (10, 5, 0).
  ExpectPoint(world->situation.origin, {10, 5, 0});
  ExpectVector(world->situation.xAxis, {0, 1, 0});
  const MvSituation situation = p.GetGlobalJointSituation(3);
  ExpectPoint(situation.origin, {10, 5, 0});
  ExpectVector(situation.xAxis, {0, 1, 0});
  // The product's own joint is not touched.
  ExpectPoint(joint->situation.origin, {5, 0, 0});
}

TEST_F(MvProductGeometryTest, MissingJointGivesNullOriginAndIdentity) {
  TestProduct p;
  // Set away from zero so that the answer for a missing joint cannot be mistaken for the product's
  // own origin.
  p.situation.origin.set(7, 8, 9);
  EXPECT_EQ(p.GetGlobalJoint(0), nullptr);
  // A joint under index 1 does not make index 0 valid: joints are found by their index, not by
  // their place in the list.
  p.Add(new MvCircJoint, 1, {1, 0, 0});
  EXPECT_EQ(p.GetGlobalJoint(0), nullptr);
  ExpectPoint(p.GetGlobalJointPosition(0), {0, 0, 0});
  const MvSituation identity = p.GetGlobalJointSituation(0);
  ExpectPoint(identity.origin, {0, 0, 0});
  ExpectVector(identity.xAxis, {1, 0, 0});
  ExpectVector(identity.yAxis, {0, 1, 0});
}

TEST_F(MvProductGeometryTest, JointBoxIsWidenedByFiveHundred) {
  TestProduct p;
  // Values unlike any default, to show that a product without joints leaves the caller's box as it
  // was. Callers have to initialise it themselves.
  AcGePoint3d minimum(1, 2, 3), maximum(4, 5, 6);
  p.GetGlobalJointBox(minimum, maximum);  // no joints: untouched
  ExpectPoint(minimum, {1, 2, 3});
  ExpectPoint(maximum, {4, 5, 6});

  p.situation.origin.set(1000, 0, 0);
  p.Add(new MvCircJoint, 0);
  p.GetGlobalJointBox(minimum, maximum);
  ExpectPoint(minimum, {500, -500, -500});
  ExpectPoint(maximum, {1500, 500, 500});
}

TEST_F(MvProductGeometryTest, JointBoxTakesEveryJointWhateverTheIndices) {
  // No joint 0 and no joint 1: every joint still counts.
  TestProduct p;
  p.Add(new MvCircJoint, 2, {0, 0, 0});
  p.Add(new MvCircJoint, 5, {100, -200, 30});
  p.AddSoft(9, {-50, 0, 0});
  AcGePoint3d minimum, maximum;
  p.GetGlobalJointBox(minimum, maximum);
  // The joints span x from -50 to 100, y from -200 to 0 and z from 0 to 30; 500 more on each side
  // gives -550 to 600, -700 to 500 and -500 to 530. The soft joint counts too, as it supplies the
  // lowest x.
  ExpectPoint(minimum, {-550, -700, -500});
  ExpectPoint(maximum, {600, 500, 530});
}

TEST_F(MvProductGeometryTest, NearestJointPrefersTheLowerIndexOnTies) {
  TestProduct p;
  p.Add(new MvCircJoint, 0, {-10, 0, 0});
  p.Add(new MvCircJoint, 1, {10, 0, 0});
  int index = -1;
  std::unique_ptr<MvJoint> nearest(p.GetNearestGlobalJoint({0, 0, 0}, &index, false));
  ASSERT_TRUE(nearest);
  // Both joints are 10 away. A later joint has to be strictly nearer to replace an earlier one.
  EXPECT_EQ(index, 0);
  nearest.reset(p.GetNearestGlobalJoint({9, 0, 0}, &index, false));
  EXPECT_EQ(index, 1);
  ExpectPoint(nearest->situation.origin, {10, 0, 0});
  EXPECT_EQ(TestProduct().GetNearestGlobalJoint({0, 0, 0}, &index, false), nullptr);
}

TEST_F(MvProductGeometryTest, NearestHardJointNeverGivesASoftOne) {
  TestProduct p;
  p.AddSoft(0, {0, 0, 0});
  p.Add(new MvCircJoint, 1, {100, 0, 0});
  p.Add(new MvCircJoint, 2, {50, 0, 0});
  int index = -1;
  // The soft joint lies exactly on the point but is passed over when only hard ones are wanted.
  // Joint 2 at 50 then beats joint 1 at 100.
  std::unique_ptr<MvJoint> nearest(p.GetNearestGlobalJoint({0, 0, 0}, &index, true));
  ASSERT_TRUE(nearest);
  EXPECT_EQ(index, 2);
  nearest.reset(p.GetNearestGlobalJoint({0, 0, 0}, &index, false));
  EXPECT_EQ(index, 0);

  TestProduct softOnly;
  softOnly.AddSoft(0);
  EXPECT_EQ(softOnly.GetNearestGlobalJoint({0, 0, 0}, &index, true), nullptr);
}

TEST_F(MvProductGeometryTest, NearestJointSearchStartsAtTheFirstJointPresent) {
  TestProduct p;
  p.Add(new MvCircJoint, 3, {30, 0, 0});
  p.Add(new MvCircJoint, 4, {40, 0, 0});
  int index = -1;
  // The distances are 11 to joint 3 and 1 to joint 4. The search must begin with a joint that
  // exists, as there is no joint 0 to compare with.
  std::unique_ptr<MvJoint> nearest(p.GetNearestGlobalJoint({41, 0, 0}, &index, false));
  ASSERT_TRUE(nearest);
  EXPECT_EQ(index, 4);
}

TEST_F(MvProductGeometryTest, NearestFreeJointSkipsConnectedJoints) {
  TestProduct p;
  p.Add(new MvCircJoint, 0, {0, 0, 0});
  p.Add(new MvCircJoint, 1, {100, 0, 0});
  // A bare record with just the joint index is enough to mark the joint as taken; no other product
  // is needed.
  auto* record = new MvProductConnection;
  record->jointIndex = 0;
  p.connections.Append(record);
  int index = -1;
  std::unique_ptr<MvJoint> nearest(p.GetNearestFreeGlobalJoint({0, 0, 0}, &index, false));
  ASSERT_TRUE(nearest);
  EXPECT_EQ(index, 1);

  auto* second = new MvProductConnection;
  second->jointIndex = 1;
  p.connections.Append(second);
  EXPECT_EQ(p.GetNearestFreeGlobalJoint({0, 0, 0}, &index, false), nullptr);
}

TEST_F(MvProductGeometryTest, NearestJointsPairAJointWithTheOthersNearestHardJoint) {
  TestProduct a;
  a.Add(new MvCircJoint, 0, {0, 0, 0});
  a.Add(new MvCircJoint, 1, {1000, 0, 0});
  TestProduct b;
  b.situation.origin.set(1100, 0, 0);
  b.AddSoft(0, {-100, 0, 0});  // touches a's joint 1, but soft
  b.Add(new MvCircJoint, 1, {0, 0, 0});
  b.Add(new MvCircJoint, 2, {500, 0, 0});

  MvJoint* own = nullptr;
  MvJoint* others = nullptr;
  int ownIndex = -1, otherIndex = -1;
  // In the world b's joints lie at x 1000 (soft), 1100 and 1600. The soft one would give a
  // distance of 0, so the best pair is a's joint 1 with b's joint 1, 100 apart.
  EXPECT_DOUBLE_EQ(a.GetNearestJoints(&b, &own, &others, &ownIndex, &otherIndex), 100.0);
  // Both joints are new world copies and belong to the caller.
  std::unique_ptr<MvJoint> ownHolder(own), otherHolder(others);
  EXPECT_EQ(ownIndex, 1);
  EXPECT_EQ(otherIndex, 1);
  ExpectPoint(own->situation.origin, {1000, 0, 0});
  ExpectPoint(others->situation.origin, {1100, 0, 0});
}

TEST_F(MvProductGeometryTest, NearestJointsWithoutAPairSetNothing) {
  TestProduct a;
  a.Add(new MvCircJoint, 0);
  TestProduct softOnly;
  softOnly.AddSoft(0);
  MvJoint* own = nullptr;
  MvJoint* others = nullptr;
  // 0 is also the distance of two joints that touch, so a caller has to look at the pointers to
  // tell that no pair was found.
  EXPECT_EQ(a.GetNearestJoints(&softOnly, &own, &others), 0.0);
  EXPECT_EQ(TestProduct().GetNearestJoints(&a, &own, &others), 0.0);
  EXPECT_EQ(own, nullptr);
  EXPECT_EQ(others, nullptr);
}

// A horizontal circular product of diameter 200 with 50 of insulation outside.
std::unique_ptr<TestProduct> InsulatedCircular() {
  // The length is set by hand next to the end points, so a test that changes the ends must keep
  // the two in step where it matters.
  auto p = std::make_unique<TestProduct>();
  p->start.set(0, 0, 0);
  p->end.set(1000, 0, 0);
  p->length = 1000;
  p->dimension = std::make_unique<MvCircDim>(200);
  p->insulation = std::make_unique<MvInsulation>();
  p->insulation->AddSingleLayerSegment(50, true, true);
  return p;
}

TEST_F(MvProductGeometryTest, HeightsOfACircularProductCountTheInsulation) {
  auto p = InsulatedCircular();
  p->situation.origin.z = 1000;
  // Half the diameter plus one layer of insulation: 100 + 50 = 150.
  EXPECT_DOUBLE_EQ(p->GetLocalHeight(MvProduct::eTop), 150);
  EXPECT_DOUBLE_EQ(p->GetLocalHeight(MvProduct::eCenterLine), 0);
  EXPECT_DOUBLE_EQ(p->GetLocalHeight(MvProduct::eBottom), -150);
  // A location outside the enumeration is treated like the centre line.
  EXPECT_DOUBLE_EQ(p->GetLocalHeight(static_cast<MvProduct::HeightLocation>(7)), 0);
  EXPECT_DOUBLE_EQ(p->GetHeight(MvProduct::eBottom), 850);

  // The origin goes to the wanted height less the local one: 3000 - 150 = 2850.
  p->SetHeight(MvProduct::eTop, 3000);
  EXPECT_DOUBLE_EQ(p->situation.origin.z, 2850);
  p->positionLocked = true;
  p->SetHeight(MvProduct::eTop, 0);
  EXPECT_DOUBLE_EQ(p->situation.origin.z, 2850);
}

// A product whose ends meet (a terminal, say) has no direction and counts as lying.
TEST_F(MvProductGeometryTest, ProductWithoutADirectionIsNotVertical) {
  auto p = InsulatedCircular();
  p->end = p->start;
  // 150 is the circular half height; taken as vertical the product would give 500, half its
  // length.
  EXPECT_DOUBLE_EQ(p->GetLocalHeight(MvProduct::eTop), 150);
}

TEST_F(MvProductGeometryTest, HeightsOfAVerticalProductAreHalfItsLength) {
  auto p = InsulatedCircular();
  p->end.set(0, 0, -1000);
  // A product pointing straight down counts as vertical just as one pointing up. The height is
  // half of 1000, with neither diameter nor insulation added, and the rectangular dimension below
  // gives the same.
  EXPECT_DOUBLE_EQ(p->GetLocalHeight(MvProduct::eTop), 500);
  EXPECT_DOUBLE_EQ(p->GetLocalHeight(MvProduct::eBottom), -500);
  p->dimension = std::make_unique<MvRectDim>(300, 600);
  EXPECT_DOUBLE_EQ(p->GetLocalHeight(MvProduct::eTop), 500);
}

TEST_F(MvProductGeometryTest, HeightsOfRectangularAndFlatOvalProductsFollowTheirSide) {
  struct Case {
    bool flatOval;
    AcGeVector3d yAxis;
    double top;
  };
  // height 300, width 600, no insulation; on its side the width stands upright.
  const Case cases[] = {
      {false, {0, 1, 0}, 150},
      {false, {0, 0, 1}, 300},
      {true, {0, 1, 0}, 150},
      {true, {0, 0, -1}, 300},
  };
  for (const Case& c : cases) {
    TestProduct p;
    p.end.set(1000, 0, 0);
    if (c.flatOval)
      p.dimension = std::make_unique<MvFlatOvalDim>(300, 600);
    else
      p.dimension = std::make_unique<MvRectDim>(300, 600);
    // A y axis along z, upwards or downwards, puts the product on its side, so half the width of
    // 600 counts instead of half the height of 300.
    p.situation.yAxis = c.yAxis;
    EXPECT_DOUBLE_EQ(p.GetLocalHeight(MvProduct::eTop), c.top);
    EXPECT_DOUBLE_EQ(p.GetLocalHeight(MvProduct::eBottom), -c.top);
  }
  // Without a dimension there is nothing to measure, and the height is 0.
  TestProduct bare;
  bare.end.set(1000, 0, 0);
  EXPECT_DOUBLE_EQ(bare.GetLocalHeight(MvProduct::eTop), 0);
}

TEST_F(MvProductGeometryTest, CenterAndCrossPointMoveEvenALockedProduct) {
  TestProduct p;
  p.positionLocked = true;
  p.situation.origin.set(1, 1, 1);
  // Both setters write the origin directly. Unlike TransformBy they do not heed the lock, so a
  // caller that must respect it has to check it first.
  p.SetCenter({10, 20, 30});
  ExpectPoint(p.situation.origin, {10, 20, 30});
  p.SetCrossPoint({0, 0, 0});
  ExpectPoint(p.situation.origin, {0, 0, 0});
}

TEST_F(MvProductGeometryTest, SetJointPositionMovesTheJointOntoThePoint) {
  TestProduct p;
  p.Add(new MvCircJoint, 1, {100, 0, 0});
  p.SetJointPosition({500, 500, 0}, 1);
  ExpectPoint(p.GetGlobalJointPosition(1), {500, 500, 0});
  // The joint sits 100 along x from the origin, so the origin ends at 500 - 100 = 400.
  ExpectPoint(p.situation.origin, {400, 500, 0});

  p.positionLocked = true;
  p.SetJointPosition({0, 0, 0}, 1);
  ExpectPoint(p.situation.origin, {400, 500, 0});
}

TEST_F(MvProductGeometryTest, SetJointPositionOfAMissingJointDoesNothing) {
  TestProduct p;
  p.situation.origin.set(5, 5, 5);
  p.Add(new MvCircJoint, 0);
  // The position of a missing joint reads as (0, 0, 0). Used as the starting point of the move, it
  // would shift the product by the whole given vector to (1005, 2005, 3005).
  p.SetJointPosition({1000, 2000, 3000}, 4);
  ExpectPoint(p.situation.origin, {5, 5, 5});
}

TEST_F(MvProductGeometryTest, BaseStretchMovesJointZeroAndAnswersFalse) {
  MvProduct p;
  auto* joint = new MvCircJoint;
  joint->situation.origin.set(10, 0, 0);
  p.joints.Insert(joint, 0);
  // The base class shifts the product so that joint 0 lands on the first point and makes no use of
  // the second. False tells the caller that the length was not changed.
  EXPECT_FALSE(p.Stretch({100, 0, 0}, {200, 0, 0}));
  ExpectPoint(p.GetGlobalJointPosition(0), {100, 0, 0});
}

TEST_F(MvProductGeometryTest, StretchJointPositionKeepsTheOtherEndAndTheMinimumLength) {
  TestProduct p;
  p.stretchable = true;
  p.minLength = 100;
  p.start.set(0, 0, 0);
  p.end.set(1000, 0, 0);
  p.Add(new MvCircJoint, 0);
  p.Add(new MvCircJoint, 1, {1000, 0, 0});

  // Joints 0 and 1 stand for the two ends; another index is refused.
  EXPECT_FALSE(p.StretchJointPosition(2, {0, 0, 0}));
  EXPECT_TRUE(p.StretchJointPosition(0, {990, 0, 0}));  // 10 from the end point
  // The test product just records what Stretch is given. Its start and end stay at 0 and 1000, so
  // the calls below all begin from the same state.
  ASSERT_EQ(p.stretches.size(), 1u);
  ExpectPoint(p.stretches[0].first, {990, 0, 0});
  // 990 is closer to the kept end at 1000 than the minimum length of 100, so the far end gives way
  // to 990 + 100 = 1090.
  ExpectPoint(p.stretches[0].second, {1090, 0, 0});

  EXPECT_TRUE(p.StretchJointPosition(1, {500, 0, 0}));  // far enough: end kept
  ExpectPoint(p.stretches[1].first, {0, 0, 0});
  ExpectPoint(p.stretches[1].second, {500, 0, 0});

  // The point on the kept end: pushed along the product's own line.
  EXPECT_TRUE(p.StretchJointPosition(1, {0, 0, 0}));
  // Both ends would be at 0, which gives no direction to push along. The product's own line from 0
  // to 1000 supplies it, and the start moves back by 100.
  ExpectPoint(p.stretches[2].first, {-100, 0, 0});
  ExpectPoint(p.stretches[2].second, {0, 0, 0});

  p.stretchable = false;
  EXPECT_FALSE(p.StretchJointPosition(0, {0, 0, 0}));
  EXPECT_EQ(p.stretches.size(), 3u);
}

TEST_F(MvProductGeometryTest, RotateToSituationCarriesTheJointFrameOntoTheGivenFrame) {
  TestProduct p;
  p.Add(new MvCircJoint, 0, {100, 0, 0}, {1, 0, 0});
  const MvSituation frame({0, 0, 500}, {0, 1, 0}, {0, 0, 1});
  ASSERT_TRUE(p.RotateToSituation(0, frame, false));
  MvSituation joint = p.GetGlobalJointSituation(0);
  ExpectPoint(joint.origin, {0, 0, 500});
  ExpectVector(joint.xAxis, {0, 1, 0});
  ExpectVector(joint.yAxis, {0, 0, 1});

  // Facing turns both axes of the joint against those of the frame, while the origin stays on the
  // frame's origin.
  ASSERT_TRUE(p.RotateToSituation(0, frame, true));  // facing the frame
  joint = p.GetGlobalJointSituation(0);
  ExpectPoint(joint.origin, {0, 0, 500});
  ExpectVector(joint.xAxis, {0, -1, 0});
  ExpectVector(joint.yAxis, {0, 0, -1});

  EXPECT_FALSE(p.RotateToSituation(3, frame, false));
  p.positionLocked = true;
  const AcGePoint3d before = p.situation.origin;
  // True says that the joint exists, not that the product moved: the lock holds it in place.
  EXPECT_TRUE(p.RotateToSituation(0, MvSituation(), false));
  ExpectPoint(p.situation.origin, before);
}

TEST_F(MvProductGeometryTest, JointStructureSetsFlangedJointsOffByTheirFlange) {
  TestProduct p;
  p.home.set(0, 0, 0);
  auto* rect = new VRectFlanged;
  rect->flangeLength = 30;
  p.Add(rect, 0, {0, 0, 0}, {-2, 0, 0});  // a direction of any length counts as a unit
  p.Add(new VFlatOvalFlanged, 1, {0, 0, 0}, {0, 1, 0});
  p.Add(new VCircMale, 2, {0, 0, 0}, {0, 0, 1});
  p.UpdateJointStructure();
  EXPECT_EQ(p.rebuilds, 1);
  // The direction (-2, 0, 0) is brought to unit length before the flange length of 30 is applied;
  // otherwise the joint would land at -60.
  ExpectPoint(p.joints[0u]->situation.origin, {-30, 0, 0});
  const MvProportions& proportions = *MvProduct::pProportions;
  EXPECT_DOUBLE_EQ(proportions.Values().foFlangeCollar + proportions.Values().foFlangeThickness, 82.55);
  // The flat oval flange is set off by collar plus thickness from the shared proportions, and the
  // plain circular joint after it is not moved.
  ExpectPoint(p.joints[1u]->situation.origin, {0, 82.55, 0});
  ExpectPoint(p.joints[2u]->situation.origin, {0, 0, 0});

  p.breakable = true;
  p.UpdateJointStructure();
  EXPECT_EQ(p.rebuilds, 2);
  // A breakable product gets no flange offset. The joint is back at 0 from -30, which also shows
  // that an update starts from rebuilt joints and does not add to the last offset.
  ExpectPoint(p.joints[0u]->situation.origin, {0, 0, 0});
}

TEST_F(MvProductGeometryTest, GripPointsAreCarriedIntoTheWorldCallersOnesToo) {
  TestProduct p;
  p.situation.origin.set(1000, 0, 0);
  p.localGrips.emplace_back(AcGePoint3d(0, 0, 0), "Insertion");
  std::vector<MvGrip> grips;
  // Put in before the call to show that the whole list is transformed, not just the grips the
  // product adds. Points passed in must therefore be in product coordinates, and a list already
  // filled by one call would be moved again by a second.
  grips.emplace_back(AcGePoint3d(0, 10, 0), "Caller");
  p.GetGripPoints(grips);
  ASSERT_EQ(grips.size(), 2u);
  ExpectPoint(grips[0].point, {1000, 10, 0});
  ExpectPoint(grips[1].point, {1000, 0, 0});
  EXPECT_EQ(grips[1].name, "Insertion");
}

TEST_F(MvProductGeometryTest, SetGripPointMovesTheOriginForValidIndicesOnly) {
  TestProduct p;
  p.situation = MvSituation({1000, 0, 0}, {0, 1, 0}, {-1, 0, 0});
  p.localGrips.emplace_back(AcGePoint3d(0, 0, 0), "Insertion");
  p.localGrips.emplace_back(AcGePoint3d(100, 0, 0), "End");
  // With two grips the valid indices are 0 and 1; 2 and -1 are the nearest wrong ones on either
  // side.
  p.SetGripPoint(2, {0, 0, 0});
  p.SetGripPoint(-1, {0, 0, 0});
  ExpectPoint(p.situation.origin, {1000, 0, 0});
  p.SetGripPoint(1, {1000, 0, 0});  // grip 1 is at world (1000, 100, 0)
  // The grip goes from y 100 to y 0, and the origin is shifted by the same -100. The product is
  // moved and not turned, so the axes stay as they were.
  ExpectPoint(p.situation.origin, {1000, -100, 0});
  ExpectVector(p.situation.xAxis, {0, 1, 0});
  ExpectVector(p.situation.yAxis, {-1, 0, 0});
}

}  // namespace
