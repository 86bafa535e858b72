// The refuse extractor: where its transition and joint stand on the box, its heights,
// grips and centre, and the placement its x axis tells.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TerminalTestSupport.h"
#include "product/MvChainLink.h"
#include "product/MvGraphicalChain.h"
#include "joint/MvCircJoint.h"
#include "products/terminal/VRefuseExtractor.h"

namespace {

using VRefuseExtractorTest = terminal_test::RegisteredClassesTest;
using terminal_test::ExpectPoint;

// Builds refuse extractors from known sizes and compares the joint, chain links, body, heights and
// grips with fixed coordinates, then turns the x axis to see which placement is reported. The
// helper here hands over the first joint as a circular one and yields a null pointer when the
// joint is of another type, so a caller has to check for null before reading it.
const MvCircJoint* JointZero(const MvProduct& product) {
  return dynamic_cast<const MvCircJoint*>(std::as_const(product.joints)[0u]);
}

// Along z the box takes 0 to 400, the transition 150 more and the stub 100 more, so the joint
// stands at 400 + 150 + 100 = 650. Along y the outlet moves by (length - length2) / 2: 600 and 200
// give 200, so the transition runs from 100 to 300, and equal lengths give 0.
TEST_F(VRefuseExtractorTest, TheTransitionIsFlushWithTheBoxsPlusYSide) {
  const struct {
    double length, length2;
    double outletY;  // of the transition's middle and the joint
  } cases[] = {{600, 200, 200}, {600, 600, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length2);
    VRefuseExtractor extractor(100, 150, 400, 160, 500, c.length, c.length2);
    const MvCircJoint* joint = JointZero(extractor);
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->GetClassName(), "VTransferEnd");
    EXPECT_EQ(joint->dimension.GetWidth(), 160);
    ExpectPoint(joint->situation.origin, AcGePoint3d(0, c.outletY, 650));
    EXPECT_TRUE(joint->situation.xAxis.isEqualTo(AcGeVector3d(0, 0, 1)));
    EXPECT_TRUE(joint->situation.yAxis.isEqualTo(AcGeVector3d(1, 0, 0)));

    MvGraphicalChain chain;
    extractor.GetGraphicalChain(chain);
    ASSERT_EQ(chain.GetLinks().size(), 3u) << "box, transition, stub";
    const auto* transition = dynamic_cast<const MvRectCircTransLink*>(chain.GetLinks()[1].get());
    ASSERT_NE(transition, nullptr);
    ExpectPoint(transition->placement.origin, AcGePoint3d(0, c.outletY, 400), "on the box's top");
    EXPECT_EQ(transition->extentX, 500);
    EXPECT_EQ(transition->extentY, c.length2) << "from y " << c.outletY - c.length2 / 2 << " to 300";
    EXPECT_EQ(transition->length, 150);
    EXPECT_EQ(transition->diameter, 160);
    AcGePoint3d low, high;
    ASSERT_TRUE(terminal_test::BodyBox(extractor, low, high));
    ExpectPoint(low, AcGePoint3d(-250, -300, 0));
    ExpectPoint(high, AcGePoint3d(250, 300, 650));
  }
}

TEST_F(VRefuseExtractorTest, ItsHeightsGripsAndCentre) {
  VRefuseExtractor extractor(100, 150, 400, 160, 500, 600, 200);
  for (VTerminal::PlacementType placement :
       {VTerminal::PlacementCeiling, VTerminal::PlacementWall, VTerminal::PlacementFloor}) {
    EXPECT_EQ(extractor.GetLocalHeight(VTerminal::HeightTop, placement), 650) << placement;
    EXPECT_EQ(extractor.GetLocalHeight(VTerminal::HeightMiddle, placement), 650) << placement;
    EXPECT_EQ(extractor.GetLocalHeight(VTerminal::HeightBottom, placement), 400) << placement;
  }
  // A location past the three named ones yields 0 rather than one of the real heights.
  EXPECT_EQ(extractor.GetLocalHeight(static_cast<VTerminal::HeightLocation>(3)), 0);
  EXPECT_EQ(extractor.GetHeightLocation(), VTerminal::HeightBottom);
  extractor.situation.origin = AcGePoint3d(100, 200, 2000);
  // The height adds the origin's z to the local height: 2000 + 400 = 2400.
  EXPECT_EQ(extractor.GetHeight(extractor.GetHeightLocation()), 2400);
  ExpectPoint(extractor.GetCenter(), AcGePoint3d(100, 200, 2400));
  std::vector<MvGrip> grips;
  extractor.GetLocalGripPoints(grips);
  ASSERT_EQ(grips.size(), 2u);
  EXPECT_EQ(grips[0].name, "Bottom");
  ExpectPoint(grips[0].point, AcGePoint3d(0, 0, 400));
  EXPECT_EQ(grips[1].name, "Corner");
  ExpectPoint(grips[1].point, AcGePoint3d(-250, -300, 400));
}

TEST_F(VRefuseExtractorTest, TheXAxisTellsThePlacement) {
  // A slight tilt off +x (0.005 along y) still counts as a ceiling, a larger one (0.2) already as
  // a wall, and straight -x as a floor.
  const struct {
    AcGeVector3d xAxis;
    VTerminal::PlacementType placement;
  } cases[] = {{AcGeVector3d(0.9999, 0.005, 0), VTerminal::PlacementCeiling},
               {AcGeVector3d(0.98, 0.2, 0), VTerminal::PlacementWall},
               {AcGeVector3d(0, 0, 1), VTerminal::PlacementWall},
               {AcGeVector3d(-1, 0, 0), VTerminal::PlacementFloor}};
  for (const auto& c : cases) {
    VRefuseExtractor extractor;
    // The y axis keeps its default here, so the answer has to follow from the x axis alone.
    extractor.situation.xAxis = c.xAxis;
    EXPECT_EQ(extractor.GetCurrentPlacement(), c.placement) << c.xAxis.x << " " << c.xAxis.y << " " << c.xAxis.z;
  }
  VRefuseExtractor extractor;
  int defaultPlacement = 0, allowed = 0;
  extractor.GetPlacementParams(defaultPlacement, allowed);
  EXPECT_EQ(defaultPlacement, VTerminal::PlacementCeiling);
  EXPECT_EQ(allowed, 7);
}

}  // namespace
