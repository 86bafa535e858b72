// Flow points: what the value constructors declare, the joint and body of each duct
// shape, the heights and the placement, and their records written out item by item.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TerminalTestSupport.h"
#include "product/MvChainLink.h"
#include "product/MvGraphicalChain.h"
#include "joint/MvCircJoint.h"
#include "joint/MvFlatOvalJoint.h"
#include "joint/MvRectJoint.h"
#include "object/MvBuildAllClasses.h"
#include "products/kit/ProductKit.h"
#include "products/terminal/VCircFlowPoint.h"
#include "products/terminal/VFlatOvalFlowPoint.h"
#include "products/terminal/VRectFlowPoint.h"

namespace {

using terminal_test::BodyBox;
using terminal_test::ItemsAfterProductPart;

// Makes circular, rectangular and flat-oval points from a section, a flow and a pressure loss,
// then compares their joints, stub bodies, heights and records with values worked out by hand. The
// declared flow and the product's own flow start out equal but are separate values, changed and
// filed apart. The joint sits at the product's origin facing +x, and the body is drawn behind it.
// A changed section reaches the joint of both box shapes, but only the rectangular point passes it
// on to its body sizes.
const AcGeVector3d kAhead(1, 0, 0), kLeft(0, 1, 0);

class VFlowPointTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
};

// ASSERT_TRUE leaves only this function, so after a failure here the calling test goes on. Each
// corner is compared by one distance, and its coordinates are printed because the distance alone
// would not tell which one is off.
void ExpectBox(MvProduct& product, AcGePoint3d minimum, AcGePoint3d maximum) {
  AcGePoint3d low, high;
  ASSERT_TRUE(BodyBox(product, low, high));
  EXPECT_NEAR(low.distanceTo(minimum), 0, 1e-9) << low.x << " " << low.y << " " << low.z;
  EXPECT_NEAR(high.distanceTo(maximum), 0, 1e-9) << high.x << " " << high.y << " " << high.z;
}

TEST_F(VFlowPointTest, ACircularPointDeclaresItsValuesOnAMaleJointFacingOut) {
  VCircFlowPoint point(160, 25, 12);
  const auto* joint = dynamic_cast<const MvCircJoint*>(std::as_const(point.joints)[0u]);
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->GetClassName(), "VCircMale");
  EXPECT_EQ(joint->dimension.GetWidth(), 160);
  EXPECT_TRUE(joint->situation.origin.isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(joint->situation.xAxis.isEqualTo(kAhead));
  EXPECT_TRUE(joint->situation.yAxis.isEqualTo(kLeft));
  EXPECT_EQ(point.GetFlow(), 25);
  EXPECT_EQ(point.GetPressureLoss(), 12);
  EXPECT_EQ(point.flow, 25) << "the product's flow too";
  EXPECT_EQ(point.GetLength(), 100);
  EXPECT_EQ(point.GetDimensionName(), "");
  EXPECT_EQ(point.CalcType(), 1);
  EXPECT_TRUE(point.IsAirDevice());
  ASSERT_NE(point.GetDimension(), nullptr);
  // The point's section is read from its joint, so the two agree.
  EXPECT_EQ(point.GetDimension()->GetWidth(), 160) << "joint 0's section";

  // The one grip at the joint, carried to the world.
  point.situation.origin = AcGePoint3d(10, 20, 30);
  std::vector<MvGrip> grips;
  point.GetGripPoints(grips);
  ASSERT_EQ(grips.size(), 1u);
  EXPECT_EQ(grips[0].name, "Connection");
  EXPECT_TRUE(grips[0].point.isEqualTo(AcGePoint3d(10, 20, 30)));

  // Declaring anew leaves the product's flow.
  point.SetFixedFlow(30);
  point.SetFixedPressureLoss(8);
  EXPECT_EQ(point.GetFlow(), 30);
  EXPECT_EQ(point.GetPressureLoss(), 8);
  EXPECT_EQ(point.flow, 25);
}

TEST_F(VFlowPointTest, TheStubsLieBehindTheJoint25LargerOnEverySide) {
  VCircFlowPoint circular(160, 25, 12);
  MvGraphicalChain chain;
  circular.GetGraphicalChain(chain);
  ASSERT_EQ(chain.GetLinks().size(), 1u);
  const auto* pipe = dynamic_cast<const MvPipeLink*>(chain.GetLinks()[0].get());
  ASSERT_NE(pipe, nullptr);
  // 160 + 2 * 25 = 210, which gives the radius of 105 in the box below.
  EXPECT_EQ(pipe->diameter, 210);
  EXPECT_EQ(pipe->length, 100);
  ExpectBox(circular, AcGePoint3d(-100, -105, -105), AcGePoint3d(0, 105, 105));

  VRectFlowPoint rectangular(400, 200, 50, 10);
  // The width lies along y and the height along z: (400 + 50) / 2 = 225 and (200 + 50) / 2 = 125.
  ExpectBox(rectangular, AcGePoint3d(-100, -225, -125), AcGePoint3d(0, 225, 125));
  VFlatOvalFlowPoint flatOval(400, 200, 50, 10);
  ExpectBox(flatOval, AcGePoint3d(-100, -225, -125), AcGePoint3d(0, 225, 125));
}

TEST_F(VFlowPointTest, SectionPointsTakeTheSectionHeightFirst) {
  // The constructor takes the width before the height, while kit::DwgRectSection in the record
  // test takes the height first. Swapping them would turn the section on its side.
  VRectFlowPoint rectangular(400, 200, 50, 10);
  const auto* flanged = dynamic_cast<const MvRectJoint*>(std::as_const(rectangular.joints)[0u]);
  ASSERT_NE(flanged, nullptr);
  EXPECT_EQ(flanged->GetClassName(), "VRectFlanged");
  EXPECT_EQ(flanged->dimension.GetWidth(), 400);
  EXPECT_EQ(flanged->dimension.GetHeight(), 200);
  EXPECT_TRUE(flanged->situation.origin.isEqualTo(AcGePoint3d(0, 0, 0))) << "no flange move";
  EXPECT_EQ(rectangular.bodyWidth, 400);
  EXPECT_EQ(rectangular.bodyHeight, 200);

  VFlatOvalFlowPoint flatOval(400, 200, 50, 10);
  const auto* male = dynamic_cast<const MvFlatOvalJoint*>(std::as_const(flatOval.joints)[0u]);
  ASSERT_NE(male, nullptr);
  EXPECT_EQ(male->GetClassName(), "VFlatOvalMale");
  EXPECT_EQ(male->dimension.GetWidth(), 400);
  EXPECT_EQ(male->dimension.GetHeight(), 200);
}

// The rectangular box follows its section; the flat-oval box keeps its own sizes.
TEST_F(VFlowPointTest, ANewWidthRedrawsOnlyTheRectangularBox) {
  VRectFlowPoint rectangular(400, 200, 50, 10);
  rectangular.SetData("width", 600);
  // The body width is a field of its own that has to be brought along with the section. The box
  // then reaches (600 + 50) / 2 = 325 to each side.
  EXPECT_EQ(rectangular.bodyWidth, 600);
  ExpectBox(rectangular, AcGePoint3d(-100, -325, -125), AcGePoint3d(0, 325, 125));

  VFlatOvalFlowPoint flatOval(400, 200, 50, 10);
  flatOval.SetData("width", 600);
  const auto* male = dynamic_cast<const MvFlatOvalJoint*>(std::as_const(flatOval.joints)[0u]);
  ASSERT_NE(male, nullptr);
  EXPECT_EQ(male->dimension.GetWidth(), 600);
  // The joint is now 600 wide and the body still 400, so neither value can stand in for the other.
  EXPECT_EQ(flatOval.bodyWidth, 400);
  ExpectBox(flatOval, AcGePoint3d(-100, -225, -125), AcGePoint3d(0, 225, 125));
}

TEST_F(VFlowPointTest, HeightsAreHalfTheSectionInEveryPlacement) {
  VRectFlowPoint rectangular(400, 200, 50, 10);
  VCircFlowPoint circular(160, 25, 12);
  // The heights are half the bare section, 200 / 2 = 100 and 160 / 2 = 80. The 25 by which the
  // stub is larger does not count.
  const struct {
    VTerminal::HeightLocation location;
    double rectangular;
    double circular;
  } cases[] = {{VTerminal::HeightTop, 100, 80}, {VTerminal::HeightMiddle, 0, 0}, {VTerminal::HeightBottom, -100, -80}};
  for (const auto& c : cases) {
    EXPECT_EQ(rectangular.GetLocalHeight(c.location), c.rectangular) << c.location;
    EXPECT_EQ(circular.GetLocalHeight(c.location), c.circular) << c.location;
    for (auto placement : {VTerminal::PlacementCeiling, VTerminal::PlacementWall, VTerminal::PlacementFloor})
      EXPECT_EQ(rectangular.GetLocalHeight(c.location, placement), c.rectangular) << c.location;
  }
  // A location outside the enumeration gives 0, the same as the middle.
  EXPECT_EQ(rectangular.GetLocalHeight(static_cast<VTerminal::HeightLocation>(7)), 0);
  circular.situation.origin.z = 2000;
  // 2000 + 160 / 2 = 2080, the origin's z plus the local top.
  EXPECT_EQ(circular.GetHeight(VTerminal::HeightTop), 2080);
  EXPECT_EQ(circular.GetHeightLocation(), VTerminal::HeightMiddle);
}

TEST_F(VFlowPointTest, APointStaysOnItsWallThoughItAnswersTheCeiling) {
  VCircFlowPoint point(160, 25, 12);
  int defaultPlacement = 0, allowed = 0;
  point.GetPlacementParams(defaultPlacement, allowed);
  EXPECT_EQ(defaultPlacement, VTerminal::PlacementWall);
  EXPECT_EQ(allowed, VTerminal::PlacementWall);
  EXPECT_EQ(point.GetCurrentPlacement(), VTerminal::PlacementCeiling);
  // True means that the placement is allowed, not that anything turned: the axes stay as they were
  // here and after the two refusals below.
  EXPECT_TRUE(point.RotateToPlacement(VTerminal::PlacementWall));
  EXPECT_TRUE(point.situation.xAxis.isEqualTo(kAhead)) << "turned by nothing";
  EXPECT_FALSE(point.RotateToPlacement(VTerminal::PlacementCeiling));
  EXPECT_FALSE(point.RotateToPlacement(VTerminal::PlacementFloor));
  EXPECT_TRUE(point.situation.xAxis.isEqualTo(kAhead));
}

// After the terminal part: the section, the length, the box sizes of the section
// points, then the declared flow and the pressure loss.
TEST_F(VFlowPointTest, RecordsHoldTheDeclaredFlowBeforeTheLoss) {
  // One prefix serves all three points although their flows differ, because the product's own flow
  // is filed earlier, with the product.
  const std::string terminal = kit::FlowControlerDefaults(0) + kit::DwgDoubles({0, 0, 0, 0, 0, 0, 0, 0, 0}) +
                               kit::DwgInt(0) + kit::DwgDoubles({35}) + kit::DwgText("");
  VCircFlowPoint circular(160, 25, 12);
  EXPECT_EQ(ItemsAfterProductPart(circular), terminal + kit::DwgDoubles({160, 100, 25, 12}));
  VRectFlowPoint rectangular(400, 200, 50, 10);
  // The section comes height first, 200 then 400. After the length of 100 the body sizes come
  // width first, 400 then 200, followed by the flow and the loss.
  EXPECT_EQ(ItemsAfterProductPart(rectangular),
            terminal + kit::DwgRectSection(200, 400) + kit::DwgDoubles({100, 400, 200, 50, 10}));
  VFlatOvalFlowPoint flatOval(400, 200, 50, 10);
  // With the section widened to 600 and the body left at 400, the record shows that both are
  // filed, each from its own field.
  flatOval.SetData("width", 600);
  EXPECT_EQ(ItemsAfterProductPart(flatOval),
            terminal + kit::DwgRectSection(200, 600) + kit::DwgDoubles({100, 400, 200, 50, 10}));
}

TEST_F(VFlowPointTest, AReadPointPlacesItsJointAgainAndKeepsItsDeclaredValues) {
  VFlatOvalFlowPoint written(400, 200, 50, 10);
  // It differs from the declared 50, so a reader that mixed up the two flows would be caught.
  written.flow = 70;
  MvJoint* joint = written.joints[0u];
  ASSERT_NE(joint, nullptr);
  // The joint is moved and turned away from its proper place before filing. Finding it back at the
  // origin shows that reading places it from the point and does not trust the filed situation.
  joint->situation = MvSituation(AcGePoint3d(5, 5, 5), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0));
  const std::unique_ptr<MvProduct> read = terminal_test::ReadDwgRecord("VFlatOvalFlowPoint", terminal_test::DwgRecord(written));
  auto* point = dynamic_cast<VFlatOvalFlowPoint*>(read.get());
  ASSERT_NE(point, nullptr);
  const MvJoint* placed = std::as_const(point->joints)[0u];
  ASSERT_NE(placed, nullptr);
  EXPECT_TRUE(placed->situation.origin.isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(placed->situation.xAxis.isEqualTo(kAhead));
  EXPECT_EQ(point->GetFlow(), 50);
  EXPECT_EQ(point->GetPressureLoss(), 10);
  EXPECT_EQ(point->flow, 70) << "the product's own flow, filed with the product";
  EXPECT_EQ(point->bodyWidth, 400);
  EXPECT_EQ(point->bodyHeight, 200);
}

}  // namespace
