// The saddle grille on a circular duct (its body and grips for a duct diameter, its
// further values by record version, its grasp joint renewed by every reading and the
// grille record it gives back) and the rectangular grille (its flanged joint, centre,
// grips, heights and placements).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TerminalTestSupport.h"
#include "catalogue/MvGrillDimension.h"
#include "joint/MvCircJoint.h"
#include "joint/MvRectJoint.h"
#include "catalogue/MvProportions.h"
#include "products/kit/ProductKit.h"
#include "products/terminal/VGrillCircSaddle.h"
#include "products/terminal/VGrillRect.h"

namespace {

using VGrillTest = terminal_test::RegisteredClassesTest;
using terminal_test::ExpectPoint;

// std::as_const picks the joint list's const operator[], so the tests look at the joint through a
// read-only pointer. Fetch it again after a step that can renew the joint, since an older pointer
// may no longer be the product's joint.
const MvJoint* JointZero(const MvProduct& product) { return std::as_const(product.joints)[0u]; }

// The five sizes are unequal, so a value that lands in the wrong member shows up in the checks.
// The width 325.7 also shows whether a fraction survives.
MvGrillDimension GrilleRecord() {
  MvGrillDimension record;
  record.length1 = 20;
  record.length2 = 40;
  record.height = 125;
  record.width = 325.7;
  record.extra = 7;
  record.name = "G";
  return record;
}

TEST_F(VGrillTest, TheSaddleStandsOnItsDuctsWall) {
  VGrillCircSaddle saddle(GrilleRecord());
  ASSERT_NE(JointZero(saddle), nullptr);
  EXPECT_EQ(JointZero(saddle)->GetClassName(), "VCircGrasp");
  ExpectPoint(JointZero(saddle)->situation.origin, AcGePoint3d(0, 0, 0), "unplaced until SetDiameter");

  // The joint exists from construction on, but its place depends on the duct, so SetDiameter comes
  // before the checks of it. With 250 the wall lies at y = 125 and the joint halfway to it, at
  // 62.5.
  ASSERT_TRUE(saddle.SetDiameter(250));
  const auto* joint = dynamic_cast<const MvCircJoint*>(JointZero(saddle));
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->dimension.GetWidth(), 250);
  ExpectPoint(joint->situation.origin, AcGePoint3d(0, 62.5, 0));
  // The box follows from the record and the duct: x is half the width either way, 325.7 / 2 =
  // 162.85; y runs from 125 - 20 = 105 to 125 + 40 = 165; z is half the height either way, 125 / 2
  // = 62.5.
  AcGePoint3d low, high;
  ASSERT_TRUE(terminal_test::BodyBox(saddle, low, high));
  ExpectPoint(low, AcGePoint3d(-325.7 / 2, 125 - 20, -62.5), "length1 inside the wall");
  ExpectPoint(high, AcGePoint3d(325.7 / 2, 125 + 40, 62.5), "length2 outside it");

  std::vector<MvGrip> grips;
  saddle.GetLocalGripPoints(grips);
  ASSERT_EQ(grips.size(), 2u);
  EXPECT_EQ(grips[0].name, "Middle");
  ExpectPoint(grips[0].point, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(grips[1].name, "Outlet");
  ExpectPoint(grips[1].point, AcGePoint3d(0, 125, 0));
  // Moving the origin separates local from placed values. The visual centre adds the outer face,
  // 125 + 40 = 165, to the origin's y, while GetCenter stays at the origin.
  saddle.situation.origin = AcGePoint3d(10, 20, 3000);
  ExpectPoint(saddle.GetVisualCenter(), AcGePoint3d(10, 20 + 165, 3000));
  ExpectPoint(saddle.GetCenter(), AcGePoint3d(10, 20, 3000));

  EXPECT_EQ(saddle.GetLocalHeight(VTerminal::HeightTop), 62.5);
  EXPECT_EQ(saddle.GetLocalHeight(VTerminal::HeightBottom, VTerminal::PlacementCeiling), -62.5);
  EXPECT_EQ(saddle.GetLocalHeight(VTerminal::HeightMiddle), 0);
  // With a location GetHeight adds the local height to the origin's z, 3000 + 62.5; without
  // arguments it gives the grille's own size.
  EXPECT_EQ(saddle.GetHeight(VTerminal::HeightTop), 3062.5) << "the terminal's height, not the grille's";
  EXPECT_EQ(saddle.GetHeight(), 125);
  EXPECT_EQ(saddle.GetWidth(), 325.7);

  // A refused placement has to leave the axes alone besides returning false, which the x axis
  // checked below confirms.
  EXPECT_FALSE(saddle.RotateToPlacement(VTerminal::PlacementCeiling));
  EXPECT_FALSE(saddle.RotateToPlacement(VTerminal::PlacementFloor));
  EXPECT_TRUE(saddle.situation.xAxis.isEqualTo(AcGeVector3d(1, 0, 0))) << "not turned";
  EXPECT_TRUE(saddle.RotateToPlacement(VTerminal::PlacementWall));
}

TEST_F(VGrillTest, TheSaddleGivesBackItsGrilleRecord) {
  const MvGrillDimension made = GrilleRecord();
  VGrillCircSaddle saddle(made);
  // A null target is answered with false, so a caller can tell it from a filled record.
  EXPECT_FALSE(saddle.GetGrillDimensions(nullptr));
  MvGrillDimension back;
  ASSERT_TRUE(saddle.GetGrillDimensions(&back));
  EXPECT_EQ(back.length1, made.length1);
  EXPECT_EQ(back.length2, made.length2);
  EXPECT_EQ(back.height, made.height);
  EXPECT_EQ(back.width, made.width);
  EXPECT_EQ(back.extra, made.extra);
  EXPECT_EQ(back.name, made.name);
}

// The saddle's record of the version with the further values it holds, filing a male
// joint from version 12 on.
std::string SaddleRecord(int version) {
  // The items are read by position, so their order is part of the format: the terminal's part,
  // then 20, 40 and the width 325, then the diameter 250, then 125. The later values are appended
  // behind these.
  std::string items = terminal_test::TerminalPartOf(version) + kit::DwgDoubles({20, 40, 325}) +
                      kit::DwgDoubles({250}) + kit::DwgDoubles({125});
  if (version >= 28) items += kit::DwgDoubles({7});
  if (version >= 600) items += kit::DwgDoubles({3});
  return terminal_test::RecordOf(version, {"VCircMale"}, items);
}

// The versions stand on both sides of each threshold: 27 and 28 for extra, 599 and 600 for extra2.
// A value the record does not hold has to read as 0.
TEST_F(VGrillTest, TheSaddlesFurtherValuesComeByVersionAndItsJointIsAlwaysAGrasp) {
  const struct {
    int version;
    double extra, extra2;
  } cases[] = {{11, 0, 0}, {27, 0, 0}, {28, 7, 0}, {599, 7, 0}, {600, 7, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    VGrillCircSaddle read;
    // The mark on the old joint would survive if the reading kept that joint, so an empty
    // systemType afterwards proves a replacement. The count of one joint shows that the new one
    // was not merely added.
    read.joints[0u]->systemType = "old";
    terminal_test::ReadDwgRecordInto(read, SaddleRecord(c.version));
    EXPECT_EQ(read.extra, c.extra);
    EXPECT_EQ(read.extra2, c.extra2);
    EXPECT_EQ(read.width, 325);
    EXPECT_EQ(read.GetDiameter(), 250);
    ASSERT_EQ(read.joints.NumberOfHardJoints(), 1);
    const MvJoint* joint = JointZero(read);
    EXPECT_EQ(joint->GetClassName(), "VCircGrasp") << "whatever the record held";
    EXPECT_EQ(joint->systemType, "") << "a new joint";
    ExpectPoint(joint->situation.origin, AcGePoint3d(0, 62.5, 0));
  }
}

// A grille 450 by 250 on a neck 200 (minor) by 400 (major), 150 long, the plate 20 thick.
std::unique_ptr<VGrillRect> RectGrille() {
  auto grille = std::make_unique<VGrillRect>();
  grille->SetData({{"height", 250}, {"width", 450}, {"length1", 150}, {"length2", 20}, {"minor", 200}, {"major", 400}});
  return grille;
}

TEST_F(VGrillTest, TheRectangularGrillesFlangedJointLiesAtTheOrigin) {
  const std::unique_ptr<VGrillRect> grille = RectGrille();
  const auto* joint = dynamic_cast<const MvRectJoint*>(JointZero(*grille));
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->GetClassName(), "VRectFlanged");
  // minor becomes the joint's height and major its width.
  EXPECT_EQ(joint->dimension.GetHeight(), 200);
  EXPECT_EQ(joint->dimension.GetWidth(), 400);
  // With the module's flange table the flange move would shift a flanged end out.
  MvProportions* const held = MvProduct::pProportions;
  // pProportions is static and so shared with the other tests. It is put back before the next
  // ASSERT, because a failing ASSERT returns from the test and would leave the table in place.
  MvProduct::pProportions = &MvProportions::Instance();
  grille->UpdateJointStructure();
  MvProduct::pProportions = held;
  ExpectPoint(JointZero(*grille)->situation.origin, AcGePoint3d(0, 0, 0), "no flange move");
  EXPECT_TRUE(JointZero(*grille)->situation.xAxis.isEqualTo(AcGeVector3d(1, 0, 0)));
  EXPECT_TRUE(JointZero(*grille)->situation.yAxis.isEqualTo(AcGeVector3d(0, 1, 0)));

  AcGePoint3d low, high;
  ASSERT_TRUE(terminal_test::BodyBox(*grille, low, high));
  // Going back from the joint at x = 0, the neck takes 150 and the plate 20, so the body ends at
  // -170. The plate sets the other extents, 450 / 2 = 225 and 250 / 2 = 125.
  ExpectPoint(low, AcGePoint3d(-170, -225, -125), "the plate before the neck");
  ExpectPoint(high, AcGePoint3d(0, 225, 125));

  std::vector<MvGrip> grips;
  grille->GetLocalGripPoints(grips);
  ASSERT_EQ(grips.size(), 2u);
  EXPECT_EQ(grips[0].name, "Middle");
  // Both grips lie where neck and plate meet, at x = -150, and the upper one at half the neck's
  // height, 200 / 2 = 100.
  ExpectPoint(grips[0].point, AcGePoint3d(-150, 0, 0));
  EXPECT_EQ(grips[1].name, "Top");
  ExpectPoint(grips[1].point, AcGePoint3d(-150, 0, 100));
  ExpectPoint(grille->GetCenter(), AcGePoint3d(-150, 0, 0));
}

TEST_F(VGrillTest, TheRectangularGrillesHeightsAndPlacements) {
  const std::unique_ptr<VGrillRect> grille = RectGrille();
  // Under a ceiling or on a floor the plate's thickness of 20 gives the height; on a wall it is
  // half the neck's height of 200 up and down.
  const struct {
    VTerminal::PlacementType placement;
    double top, middle, bottom;
  } cases[] = {{VTerminal::PlacementCeiling, 0, 0, -20},
               {VTerminal::PlacementFloor, 20, 0, 0},
               {VTerminal::PlacementWall, 100, 0, -100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.placement);
    EXPECT_EQ(grille->GetLocalHeight(VTerminal::HeightTop, c.placement), c.top);
    EXPECT_EQ(grille->GetLocalHeight(VTerminal::HeightMiddle, c.placement), c.middle);
    EXPECT_EQ(grille->GetLocalHeight(VTerminal::HeightBottom, c.placement), c.bottom);
  }
  // The long neck proves that the 20 comes from length2, and that the height on a wall does not
  // depend on length1 either.
  grille->length1 = 900;
  EXPECT_EQ(grille->GetLocalHeight(VTerminal::HeightBottom, VTerminal::PlacementCeiling), -20) << "whatever length1";
  EXPECT_EQ(grille->GetLocalHeight(VTerminal::HeightTop), 100) << "on the neck";

  int defaultPlacement = 0, allowed = 0;
  grille->GetPlacementParams(defaultPlacement, allowed);
  EXPECT_EQ(defaultPlacement, VTerminal::PlacementWall);
  // The allowed placements are added up as flags: 1 for the ceiling, 2 for the wall and 4 for the
  // floor make 7.
  EXPECT_EQ(allowed, 7);
  EXPECT_EQ(grille->GetCurrentPlacement(), VTerminal::PlacementWall);
  ASSERT_TRUE(grille->RotateToPlacement(VTerminal::PlacementCeiling));
  EXPECT_EQ(grille->GetCurrentPlacement(), VTerminal::PlacementCeiling) << "facing down";
  // The x axis tells the placement: pointing straight down it means the floor, the opposite of the
  // ceiling turn before.
  grille->situation = MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, -1), AcGeVector3d(0, 1, 0));
  EXPECT_EQ(grille->GetCurrentPlacement(), VTerminal::PlacementFloor);
}

}  // namespace
