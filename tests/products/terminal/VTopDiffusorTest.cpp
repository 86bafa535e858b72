// The diffusers with a top connection and the net grille: where the joint lies, the
// heights of each placement, the placement the axes tell, the grips and the bodies; the
// eccentric diffuser, which the start-up never registers, by construction only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TerminalTestSupport.h"
#include "product/MvChainLink.h"
#include "product/MvGraphicalChain.h"
#include "joint/MvCircJoint.h"
#include "object/MvBuildAllClasses.h"
#include "products/kit/ProductKit.h"
#include "products/terminal/VCircDiffusorCirc.h"
#include "products/terminal/VCircExcDiffusor.h"
#include "products/terminal/VCircNetGrille.h"
#include "products/terminal/VRectDiffusorCirc.h"

namespace {

// Checks where diffusers with a top connection and the net grille put their joint, and how that
// agrees with their heights, grips and bodies. Heights are added up from the constructor's
// lengths, and the placement is read from the direction of one local axis, which differs between
// the classes. The eccentric diffuser has no descriptor, so its test sets the fields directly,
// updates the joints itself and reads a record into an object that already exists.
class VTopDiffusorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

const MvCircJoint* JointZero(const MvProduct& product) {
  // Null when joint 0 is not circular; the tests assert on it before looking at the joint.
  return dynamic_cast<const MvCircJoint*>(std::as_const(product.joints)[0u]);
}

// The tolerance is tight because the expected points are exact sums and halves of the inputs.
void ExpectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected) {
  EXPECT_NEAR(actual.distanceTo(expected), 0, 1e-9) << actual.x << " " << actual.y << " " << actual.z;
}

// A frame at the origin whose local z follows as x cross y, so the tests steer z through the two
// axes they pass.
MvSituation Placed(AcGeVector3d xAxis, AcGeVector3d yAxis) { return MvSituation(AcGePoint3d(0, 0, 0), xAxis, yAxis); }

TEST_F(VTopDiffusorTest, TheCircularDiffusersJointAndHeightsByPlacement) {
  VCircDiffusorCirc diffuser(160, 300, 600, 50, 30, 10, VTerminal::MaleJoint);
  const MvCircJoint* joint = JointZero(diffuser);
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->dimension.GetWidth(), 160);
  // The three heights add up: 50 + 30 + 10 = 90.
  ExpectPoint(joint->situation.origin, AcGePoint3d(0, 0, 90));
  EXPECT_TRUE(joint->situation.xAxis.isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_TRUE(joint->situation.yAxis.isEqualTo(AcGeVector3d(1, 0, 0)));

  // On a wall the heights are half the face diameter, 600 / 2 = 300, to either side of the origin.
  // On the floor the ceiling's values change sign, so the 10 that was the bottom becomes the top
  // at -10.
  const struct {
    VTerminal::PlacementType placement;
    double top, middle, bottom;
  } cases[] = {{VTerminal::PlacementCeiling, 90, 90, 10},
               {VTerminal::PlacementWall, 300, 0, -300},
               {VTerminal::PlacementFloor, -10, -90, -90}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.placement);
    EXPECT_EQ(diffuser.GetLocalHeight(VTerminal::HeightTop, c.placement), c.top);
    EXPECT_EQ(diffuser.GetLocalHeight(VTerminal::HeightMiddle, c.placement), c.middle);
    EXPECT_EQ(diffuser.GetLocalHeight(VTerminal::HeightBottom, c.placement), c.bottom);
  }
  EXPECT_EQ(diffuser.GetLocalHeight(VTerminal::HeightTop), 90) << "the one-argument form hangs from a ceiling";
  EXPECT_EQ(diffuser.GetLocalHeight(VTerminal::HeightBottom), 10);
  EXPECT_EQ(diffuser.GetHeightLocation(), VTerminal::HeightBottom);

  diffuser.situation.origin = AcGePoint3d(100, 200, 2700);
  // The centre here is the bottom point, 2700 + 10, not half the height.
  ExpectPoint(diffuser.GetCenter(), AcGePoint3d(100, 200, 2710));
  std::vector<MvGrip> grips;
  diffuser.GetLocalGripPoints(grips);
  ASSERT_EQ(grips.size(), 1u);
  EXPECT_EQ(grips[0].name, "Bottom");
  // Local grips leave out the origin set above, so z is 10 and not 2710.
  ExpectPoint(grips[0].point, AcGePoint3d(0, 0, 10));
}

// The circular and rectangular diffusers by their local z axis, the eccentric one by its
// x axis, within 0.01 of straight up or down.
TEST_F(VTopDiffusorTest, ThePlacementAnAxisTells) {
  // In the second row z is (1, 0, 0) x (0, -1, 0.005) = (0, -0.005, -1), close enough to straight
  // down for the floor. In the last row z leans by 0.05, beyond the 0.01, and counts as a wall.
  const struct {
    const char* name;
    MvSituation situation;
    VTerminal::PlacementType byZ;
    VTerminal::PlacementType byX;
  } cases[] = {
      {"identity", MvSituation(), VTerminal::PlacementCeiling, VTerminal::PlacementWall},
      {"z nearly down", Placed(AcGeVector3d(1, 0, 0), AcGeVector3d(0, -1, 0.005)), VTerminal::PlacementFloor,
       VTerminal::PlacementWall},
      {"z horizontal, x up", Placed(AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0)), VTerminal::PlacementWall,
       VTerminal::PlacementCeiling},
      {"x down", Placed(AcGeVector3d(0, 0, -1), AcGeVector3d(0, 1, 0)), VTerminal::PlacementWall,
       VTerminal::PlacementFloor},
      {"z off by 0.05", Placed(AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0.05)), VTerminal::PlacementWall,
       VTerminal::PlacementWall},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VCircDiffusorCirc circular;
    VRectDiffusorCirc rectangular;
    VCircExcDiffusor eccentric;
    // One frame for all three, so a different answer comes from the axis the class looks at. With
    // the identity z points up but x is level: ceiling for two of them, wall for the eccentric
    // one.
    circular.situation = rectangular.situation = eccentric.situation = c.situation;
    EXPECT_EQ(circular.GetCurrentPlacement(), c.byZ);
    EXPECT_EQ(rectangular.GetCurrentPlacement(), c.byZ);
    EXPECT_EQ(eccentric.GetCurrentPlacement(), c.byX);
  }
}

// Turned from its default ceiling, the diffuser tells the placement it was turned to.
TEST_F(VTopDiffusorTest, ItTurnsToEveryPlacementAndTellsIt) {
  for (VTerminal::PlacementType placement :
       {VTerminal::PlacementCeiling, VTerminal::PlacementWall, VTerminal::PlacementFloor}) {
    SCOPED_TRACE(placement);
    // A new diffuser for each round, so that each turn starts from the default ceiling.
    VRectDiffusorCirc diffuser;
    EXPECT_TRUE(diffuser.RotateToPlacement(placement));
    EXPECT_EQ(diffuser.GetCurrentPlacement(), placement);
  }
}

TEST_F(VTopDiffusorTest, TheRectangularCornerTakesXFromTheWidthAndYFromTheLength) {
  VRectDiffusorCirc diffuser(350, 400, 500, 600, 200, 60, 40, 15, VTerminal::MaleJoint);
  std::vector<MvGrip> grips;
  diffuser.GetLocalGripPoints(grips);
  ASSERT_EQ(grips.size(), 2u);
  EXPECT_EQ(grips[0].name, "Bottom");
  EXPECT_EQ(grips[1].name, "Corner");
  // Half of 400 and half of 600, both negative, at the height of the bottom, 15.
  ExpectPoint(grips[1].point, AcGePoint3d(-200, -300, 15));
  // The face plate itself is 600 along x and 400 along y.
  AcGePoint3d low, high;
  ASSERT_TRUE(terminal_test::BodyBox(diffuser, low, high));
  ExpectPoint(low, AcGePoint3d(-300, -200, 0));
  // The body reaches the full 60 + 40 + 15 = 115.
  ExpectPoint(high, AcGePoint3d(300, 200, 115));
  EXPECT_EQ(diffuser.GetLocalHeight(VTerminal::HeightTop, VTerminal::PlacementWall), 200) << "half the width";
}

TEST_F(VTopDiffusorTest, TheNetGrillesBodyEndsBelowItsJoint) {
  // height3 moves the joint but not the body: the body ends at 50 + 30 = 80 for each value, while
  // the joint goes to 80, 90 and 280.
  for (double height3 : {0.0, 10.0, 200.0}) {
    SCOPED_TRACE(height3);
    VCircNetGrille grille(160, 400, 600, 50, 30, height3, VTerminal::FemaleJoint);
    AcGePoint3d low, high;
    ASSERT_TRUE(terminal_test::BodyBox(grille, low, high));
    EXPECT_NEAR(low.z, 0, 1e-9);
    EXPECT_NEAR(high.z, 80, 1e-9) << "height1 + height2";
    EXPECT_NEAR(high.x, 200, 1e-9) << "the cone's face, diameter2";
    const MvCircJoint* joint = JointZero(grille);
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->GetClassName(), "VCircFemale");
    ExpectPoint(joint->situation.origin, AcGePoint3d(0, 0, 80 + height3));
  }
}

// Never registered: no descriptor, so it is made, filed and read by construction only.
TEST_F(VTopDiffusorTest, TheEccentricDiffuserHasItsTransferEndAtItsBase) {
  // Still null although the fixture has registered the classes.
  EXPECT_EQ(VCircExcDiffusor::Desc(), nullptr);
  VCircExcDiffusor diffuser;
  diffuser.length1 = 250;
  diffuser.length2 = 500;
  diffuser.diameter1.Set(315);
  diffuser.diameter2.Set(400);
  // Has to follow the assignments, so that the joint takes the 315 just set.
  diffuser.UpdateJointStructure();
  const MvCircJoint* joint = JointZero(diffuser);
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->GetClassName(), "VTransferEnd");
  EXPECT_EQ(joint->dimension.GetWidth(), 315);
  ExpectPoint(joint->situation.origin, AcGePoint3d(0, 0, 0));
  EXPECT_TRUE(joint->situation.xAxis.isEqualTo(AcGeVector3d(0, 0, 1))) << "into the body";
  EXPECT_TRUE(joint->situation.yAxis.isEqualTo(AcGeVector3d(1, 0, 0)));

  MvGraphicalChain chain;
  diffuser.GetGraphicalChain(chain);
  ASSERT_EQ(chain.GetLinks().size(), 1u);
  // The chain owns the link; body is only valid while chain lives.
  const auto* body = dynamic_cast<const MvPipeLink*>(chain.GetLinks()[0].get());
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->diameter, 315);
  EXPECT_EQ(body->length, 250);

  std::vector<MvGrip> grips;
  diffuser.GetLocalGripPoints(grips);
  ASSERT_EQ(grips.size(), 2u);
  ExpectPoint(grips[0].point, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(grips[1].name, "Corner");
  // x is half the first diameter, 315 / 2 = 157.5.
  ExpectPoint(grips[1].point, AcGePoint3d(-157.5, -250, 0));
  EXPECT_EQ(diffuser.GetLocalHeight(VTerminal::HeightTop), 0) << "the terminal's heights";
  EXPECT_EQ(diffuser.GetHeightLocation(), VTerminal::HeightBottom);
  diffuser.situation.origin = AcGePoint3d(5, 6, 7);
  ExpectPoint(diffuser.GetCenter(), AcGePoint3d(5, 6, 7));

  // Both lengths are filed before both diameters, after the terminal's part.
  const std::string own = kit::DwgDoubles({250, 500}) + kit::DwgDoubles({315, 400});
  EXPECT_EQ(terminal_test::ItemsAfterProductPart(diffuser), terminal_test::TerminalPartOf(600) + own);
  // A record of version 11 files no joints: a new transfer end is made.
  VCircExcDiffusor read;
  // Marks the joint the constructor made, so the check at the end can tell that reading replaced
  // it.
  read.joints[0u]->systemType = "old";
  terminal_test::ReadDwgRecordInto(read, terminal_test::RecordOf(11, {}, terminal_test::TerminalPartOf(11) + own));
  EXPECT_EQ(read.length2, 500);
  EXPECT_EQ(read.diameter2.GetWidth(), 400);
  ASSERT_NE(JointZero(read), nullptr);
  // The new joint has the diameter from the record, so it is made or sized after the fields are
  // read.
  EXPECT_EQ(JointZero(read)->dimension.GetWidth(), 315);
  EXPECT_EQ(JointZero(read)->GetClassName(), "VTransferEnd");
  EXPECT_EQ(JointZero(read)->systemType, "") << "a new joint";
  // The unique_ptr takes ownership, so a clone would be freed if one were returned.
  EXPECT_EQ(std::unique_ptr<MvObject>(diffuser.Clone()), nullptr) << "a clone goes by the class's name";
}

}  // namespace
