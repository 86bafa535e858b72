// Suction heads: the sleeves a head has and where they stand, when its joints are
// renewed, and the eccentric head's placements, heights and body.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "TerminalTestSupport.h"
#include "joint/MvCircJoint.h"
#include "object/MvBuildAllClasses.h"
#include "products/terminal/VEccSuctionHead.h"
#include "products/terminal/VSuctionHead.h"
#include "products/terminal/VVerticalSuctionHead.h"

namespace {

// Builds suction heads from plain numbers and compares their joints, heights and bodies with
// positions worked out by hand. JointAt and ExpectJoint carry the joint checks: joint 0 is the
// connection on top, and the sleeves follow from joint 1. Tests that change a head through SetData
// mark joint 0 first, so that a replaced joint can be told from one that was only moved. The
// eccentric head has no sleeves and is checked for its placement, heights, grip and bounding box
// instead. The fixture registers the classes once, before the first test.
const double kSin45 = std::sqrt(0.5);

class VSuctionHeadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

const MvCircJoint* JointAt(const MvProduct& product, unsigned index) {
  // Null when the joint is not circular, so callers check the pointer before they use it.
  return dynamic_cast<const MvCircJoint*>(product.joints[index]);
}

// The diameter must match exactly; origin and axis get 1e-4 because the expected values are
// rounded to four decimals or more. The axis is compared as it stands, not normalised, so its
// length counts too. A failed ASSERT leaves this helper only, and the calling test goes on.
void ExpectJoint(const MvProduct& product, unsigned index, double diameter, AcGePoint3d origin, AcGeVector3d xAxis) {
  SCOPED_TRACE(index);
  const MvCircJoint* joint = JointAt(product, index);
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->GetClassName(), "VTransferEnd");
  EXPECT_EQ(joint->dimension.GetWidth(), diameter);
  EXPECT_NEAR(joint->situation.origin.distanceTo(origin), 0, 1e-4) << joint->situation.origin.x << " "
                                                                     << joint->situation.origin.y << " "
                                                                     << joint->situation.origin.z;
  EXPECT_NEAR((joint->situation.xAxis - xAxis).length(), 0, 1e-4);
}

TEST_F(VSuctionHeadTest, TheHighestSleeveOfNonZeroDiameterCounts) {
  // The count is the number of the last sleeve with a diameter, not how many have one: 80, 0, 80,
  // 0 gives 3. Even 1e-9 counts as non-zero. The connection adds one joint to the count.
  const struct {
    double d1, d2, d3, d4;
    int sleeves;
  } cases[] = {{100, 100, 0, 0, 2}, {0, 100, 0, 0, 2}, {0, 0, 0, 0, 0}, {0, 0, 0, 1e-9, 4}, {80, 0, 80, 0, 3}};
  for (const auto& c : cases) {
    VSuctionHead head(160, 100, 200, 400, c.d1, c.d2, c.d3, c.d4);
    EXPECT_EQ(head.NumberOfSleeves(), c.sleeves) << c.d1 << " " << c.d2 << " " << c.d3 << " " << c.d4;
    EXPECT_EQ(head.joints.NumberOfHardJoints(), c.sleeves + 1);
    std::vector<double> params;
    head.GetParams(params);
    // The parameters come back in another order than the constructor takes them: the four sleeve
    // diameters stand before the three lengths.
    EXPECT_EQ(params, (std::vector<double>{160, c.d1, c.d2, c.d3, c.d4, 100, 200, 400}));
  }
  // Sleeve 1 of diameter 0 below sleeve 2 is still a sleeve.
  VSuctionHead gap(160, 100, 200, 400, 0, 100, 0, 0);
  ExpectJoint(gap, 1, 0, AcGePoint3d(200, 0, 0), AcGeVector3d(1, 0, -kSin45));
  VSuctionHead none(160, 100, 200, 400, 0, 0, 0, 0);
  // Without sleeves the connection remains, at 100 + 200 = 300.
  ExpectJoint(none, 0, 160, AcGePoint3d(0, 0, 300), AcGeVector3d(0, 0, 1));
  EXPECT_EQ(none.GetDimension()->GetWidth(), 160);
  EXPECT_EQ(none.CalcType(), 1);
}

TEST_F(VSuctionHeadTest, SlantedSleevesSpreadEvenlyFromPlusX) {
  VSuctionHead head(160, 100, 200, 400, 100, 90, 80, 0);
  // Sleeve origins lie on a circle of radius 400 / 2 = 200, here 120 degrees apart: sleeve 2 is at
  // 200 cos 120 = -100 and 200 sin 120 = 173.2051. The horizontal part of each axis has length 1
  // and the drop is added to it, so these axes are longer than 1.
  ExpectJoint(head, 0, 160, AcGePoint3d(0, 0, 300), AcGeVector3d(0, 0, 1));
  EXPECT_TRUE(JointAt(head, 0)->situation.yAxis.isEqualTo(AcGeVector3d(1, 1, 0))) << "not normalised";
  ExpectJoint(head, 1, 100, AcGePoint3d(200, 0, 0), AcGeVector3d(1, 0, -0.7071068));
  ExpectJoint(head, 2, 90, AcGePoint3d(-100, 173.2051, 0), AcGeVector3d(-0.5, 0.8660254, -0.7071068));
  ExpectJoint(head, 3, 80, AcGePoint3d(-100, -173.2051, 0), AcGeVector3d(-0.5, -0.8660254, -0.7071068));
  for (unsigned sleeve = 1; sleeve <= 3; ++sleeve) {
    const MvSituation& frame = JointAt(head, sleeve)->situation;
    EXPECT_NEAR(frame.xAxis.dotProduct(frame.yAxis), 0, 1e-12) << "a perpendicular second axis";
  }
  // A stub longer than half the head lowers the sleeves below the origin.
  VSuctionHead low(160, 150, 100, 400, 100, 0, 0, 0);
  // 150 less half of 100 leaves 100, and 100 times kSin45 is 70.7107 below the origin. In the
  // heads above, 100 less half of 200 leaves 0.
  EXPECT_NEAR(JointAt(low, 1)->situation.origin.z, -70.7107, 1e-4);
}

TEST_F(VSuctionHeadTest, VerticalSleevesHangFromAQuarterOfTheWidth) {
  VVerticalSuctionHead head(160, 50, 200, 400, 100, 100, 0, 0);
  ASSERT_EQ(head.joints.NumberOfHardJoints(), 3);
  // The connection is at 50 + 200 = 250; the sleeves are at 400 / 4 = 100 to either side and end
  // 50, the stub length, below the origin.
  ExpectJoint(head, 0, 160, AcGePoint3d(0, 0, 250), AcGeVector3d(0, 0, 1));
  ExpectJoint(head, 1, 100, AcGePoint3d(100, 0, -50), AcGeVector3d(0, 0, -1));
  ExpectJoint(head, 2, 100, AcGePoint3d(-100, 0, -50), AcGeVector3d(0, 0, -1));
}

// A joint keeps its identity (here: a mark on it) until the sleeve count changes.
TEST_F(VSuctionHeadTest, OnlyANewSleeveCountRenewsTheJoints) {
  VSuctionHead head(160, 100, 200, 400, 100, 100, 0, 0);
  auto mark = [&head] { head.joints[0u]->systemType = "kept"; };
  auto kept = [&head] { return head.joints[0u]->systemType == "kept"; };
  mark();
  head.SetData("height1", 120);
  EXPECT_TRUE(kept()) << "a new stub length";
  // The kept joint has still moved, from 300 to 120 + 200 = 320.
  EXPECT_NEAR(JointAt(head, 0)->situation.origin.z, 320, 1e-9);
  head.SetData("diameter1", 0);
  EXPECT_TRUE(kept()) << "sleeve 2 still counts";
  head.SetData("diameter2", 0);
  EXPECT_FALSE(kept()) << "no sleeve left: every joint new";
  EXPECT_EQ(head.joints.NumberOfHardJoints(), 1);
}

TEST_F(VSuctionHeadTest, TheEccentricHeadHangsFromACeilingByDefault) {
  VEccSuctionHead head(150, 300, 200, 400);
  const MvCircJoint* joint = JointAt(head, 0);
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->GetClassName(), "VTransferEnd");
  EXPECT_TRUE(joint->situation.origin.isEqualTo(AcGePoint3d(0, 0, 450)));
  EXPECT_TRUE(joint->situation.yAxis.isEqualTo(AcGeVector3d(1, 0, 0)));

  EXPECT_EQ(head.GetCurrentPlacement(), VTerminal::PlacementCeiling);
  // With x reversed and y kept, local z (x cross y) points down.
  head.situation = MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0));
  EXPECT_EQ(head.GetCurrentPlacement(), VTerminal::PlacementFloor);
  head.situation = MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0));
  EXPECT_EQ(head.GetCurrentPlacement(), VTerminal::PlacementWall);
  head.situation = MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0.005, 0), AcGeVector3d(0, 1, 0));
  EXPECT_EQ(head.GetCurrentPlacement(), VTerminal::PlacementCeiling) << "within 0.01";

  VEccSuctionHead turned(150, 300, 200, 400);
  EXPECT_TRUE(turned.RotateToPlacement(VTerminal::PlacementFloor));
  EXPECT_NEAR((turned.situation.xAxis - AcGeVector3d(-1, 0, 0)).length(), 0, 1e-12) << "half a turn";
  EXPECT_EQ(turned.GetCurrentPlacement(), VTerminal::PlacementFloor);
}

TEST_F(VSuctionHeadTest, TheEccentricHeadsHeightsCentreGripAndBody) {
  VEccSuctionHead head(150, 300, 200, 400);
  EXPECT_EQ(head.GetLocalHeight(VTerminal::HeightTop), 450);
  EXPECT_EQ(head.GetLocalHeight(VTerminal::HeightMiddle), 450);
  EXPECT_EQ(head.GetLocalHeight(VTerminal::HeightBottom, VTerminal::PlacementWall), 300);
  EXPECT_EQ(head.GetHeightLocation(), VTerminal::HeightBottom);
  head.situation.origin = AcGePoint3d(10, 20, 1000);
  // The centre is half the full height above the origin: 450 / 2 = 225.
  EXPECT_TRUE(head.GetCenter().isEqualTo(AcGePoint3d(10, 20, 1225)));
  head.SetHeight(VTerminal::HeightBottom, 2500, false);
  // The bottom lies 300 above the origin, so the origin goes to 2500 - 300 = 2200, and the grip
  // below is back at 2500.
  EXPECT_EQ(head.situation.origin.z, 2200);
  std::vector<MvGrip> grips;
  head.GetGripPoints(grips);
  ASSERT_EQ(grips.size(), 1u);
  EXPECT_EQ(grips[0].name, "Bottom");
  EXPECT_TRUE(grips[0].point.isEqualTo(AcGePoint3d(10, 20, 2500)));

  // The mouth 100 off towards -x, flush with the spigot on +x.
  VEccSuctionHead local(150, 300, 200, 400);
  // The mouth of radius 200 is centred at x = -100 and spans -300 to 100; the spigot of radius 100
  // ends at the same 100.
  AcGePoint3d low, high;
  ASSERT_TRUE(terminal_test::BodyBox(local, low, high));
  EXPECT_NEAR(low.distanceTo(AcGePoint3d(-300, -200, 0)), 0, 1e-6);
  EXPECT_NEAR(high.distanceTo(AcGePoint3d(100, 200, 450)), 0, 1e-6);
}

}  // namespace
