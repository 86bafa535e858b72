// The small straight pieces of the circular family: slide and spigot connectors, caps,
// surplus pieces, clips and cleaning straights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "body/BodyTestSupport.h"
#include "product/MvAcisModeler.h"
#include "catalogue/MvProportions.h"
#include "modeler/Vertex.h"
#include "joint/VCircFemale.h"
#include "joint/VCircMale.h"
#include "object/MvBuildAllClasses.h"
#include "products/circular/VCircCleanStraight.h"
#include "products/circular/VCircClips.h"
#include "products/circular/VCircEndCap.h"
#include "products/circular/VCircSlideConnector.h"
#include "products/circular/VCircSpigotConnector.h"
#include "products/circular/VCircSurplus.h"

namespace {

// The proportion table is a static pointer shared by all products. Restoring it after each test
// matters because a test may point it at a table on its own stack, which is gone when the test
// returns.
class CircSmallPieces : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }
  void TearDown() override { MvProduct::pProportions = saved; }

  MvProportions* saved = MvProduct::pProportions;
};

// Stretch keeps the start point and the direction and clamps the distance to the range length1 to
// length2. Points 50 apart give 100, so the end lies beyond the point asked for; points 400 apart
// give 300 and fall short of it.
TEST_F(CircSmallPieces, ASlideConnectorStretchesBetweenItsMinimumAndMaximum) {
  VCircSlideConnector slide;
  slide.SetData({{"diameter", 160}, {"length", 200}, {"length1", 100}, {"length2", 300}});
  const struct {
    double apart, length;
  } rows[] = {{50, 100}, {400, 300}, {250, 250}};
  for (const auto& row : rows) {
    ASSERT_TRUE(slide.Stretch(AcGePoint3d(10, 0, 0), AcGePoint3d(10, row.apart, 0))) << row.apart;
    EXPECT_DOUBLE_EQ(slide.GetLength(), row.length) << row.apart;
    EXPECT_NEAR(slide.StartPoint().distanceTo(AcGePoint3d(10, 0, 0)), 0, 1e-9);
    EXPECT_NEAR(slide.EndPoint().distanceTo(AcGePoint3d(10, row.length, 0)), 0, 1e-9) << row.apart;
  }
  // Two equal points give no direction, so the stretch is refused.
  EXPECT_FALSE(slide.Stretch(AcGePoint3d(1, 1, 1), AcGePoint3d(1, 1, 1)));
  slide.SetLength(200);
  EXPECT_EQ(slide.GetLength(), 200);
  // SetLength clamps in the same way as Stretch: 20 is raised to the minimum of 100.
  slide.SetLength(20);
  EXPECT_EQ(slide.GetLength(), 100);
  EXPECT_EQ(slide.MinLength(), 100);
  EXPECT_EQ(slide.MaxLength(), 300);
}

// The table is consulted at each call: the diameter parameter is 160 + 10 = 170 with it and plain
// 160 once the pointer is null. The second call also shows that the vector is refilled, not
// appended to.
TEST_F(CircSmallPieces, TheSpigotConnectorsParametersAddTheTablesSpigotAddition) {
  VCircSpigotConnector spigot(160, 120);
  MvProportions table("SE");
  MvProduct::pProportions = &table;
  ASSERT_EQ(table.Values().spigotAddition, 10);
  std::vector<double> params;
  spigot.GetParams(params);
  EXPECT_EQ(params, (std::vector<double>{170, 120}));
  MvProduct::pProportions = nullptr;
  spigot.GetParams(params);
  EXPECT_EQ(params, (std::vector<double>{160, 120}));
}

// The cap is centred on its origin, so its one joint lies at minus half the length, -40 / 2 = -20,
// and points out of the cap along negative x.
TEST_F(CircSmallPieces, AnEndCapOfJointTypeOneHasOneFemaleJointFacingBack) {
  VCircEndCap cap(160, 40, 1);
  ASSERT_EQ(cap.joints.size(), 1);
  ASSERT_NE(VCircFemale::Cast(cap.joints[0u]), nullptr);
  EXPECT_TRUE(cap.joints[0u]->situation.origin.isEqualTo(AcGePoint3d(-20, 0, 0), AcGeTol()));
  EXPECT_TRUE(cap.joints[0u]->situation.xAxis.isEqualTo(AcGeVector3d(-1, 0, 0), AcGeTol()));
  EXPECT_EQ(cap.Type(), 1);
  EXPECT_NE(VCircMale::Cast(VCircEndCap().joints[0u]), nullptr) << "type 0: male";
}

// Unlike the pieces centred on their origin, this one starts at it: the grips run from 0 to 500,
// and after a stretch the origin is the start point.
TEST_F(CircSmallPieces, ASurplusPieceHasGripsHeightsAndAMinimumOfThreeCollars) {
  VCircSurplus surplus(300, 200, 10, 500);
  std::vector<MvGrip> grips;
  surplus.GetLocalGripPoints(grips);
  ASSERT_EQ(grips.size(), 3u);
  EXPECT_EQ(grips[0].name, "Middle");
  EXPECT_EQ(grips[0].point.x, 250);
  EXPECT_EQ(grips[1].name, "Left");
  EXPECT_EQ(grips[1].point.x, 0);
  EXPECT_EQ(grips[2].name, "Right");
  EXPECT_EQ(grips[2].point.x, 500);
  EXPECT_EQ(surplus.GetLocalHeight(MvProduct::eTop), 150);
  EXPECT_EQ(surplus.GetLocalHeight(MvProduct::eCenterLine), 0);
  EXPECT_EQ(surplus.GetLocalHeight(MvProduct::eBottom), -150);
  EXPECT_EQ(surplus.GetDimension()->GetWidth(), 300);
  EXPECT_TRUE(surplus.joints.GetEntries().empty());

  // The points are 20 apart, less than three collars of 10, so the piece becomes 30 long and ends
  // at y = 50 + 30 = 80. The length has to be read from the parameters, as GetLength reports 0 for
  // this class.
  ASSERT_TRUE(surplus.Stretch(AcGePoint3d(100, 50, 0), AcGePoint3d(100, 70, 0)));
  EXPECT_EQ(surplus.GetLength(), 0) << "the product default";
  std::vector<double> params;
  surplus.GetParams(params);
  EXPECT_EQ(params, (std::vector<double>{300, 200, 30, 10}));
  EXPECT_TRUE(surplus.situation.origin.isEqualTo(AcGePoint3d(100, 50, 0), AcGeTol()));
  EXPECT_NEAR(surplus.EndPoint().distanceTo(AcGePoint3d(100, 80, 0)), 0, 1e-9);
  EXPECT_FALSE(surplus.Stretch(AcGePoint3d(1, 1, 1), AcGePoint3d(1, 1, 1)));
}

// The body is the union of three cylinders (inscribed polygons at the context's
// resolution): a collar of 300 from -9.9999 to 0, the tube of 200 from 0 to 499.9999 and
// a collar from 499.9999 to 509.9999.
TEST_F(CircSmallPieces, ASurplusPieceBuildsItsOwnBodyOfThreeCylinders) {
  VCircSurplus surplus(300, 200, 10, 500);
  MvAcisModeler context;
  // A box far away at x = 1000 stands in for an earlier drawing. If Draw added to the body instead
  // of replacing it, the largest x below would be past 1000.
  context.GetBody() = AModeler::Body::box(AModeler::Point3d(1000, 0, 0), AModeler::Vector3d(1, 1, 1));
  ASSERT_TRUE(context.SetResolution(16));
  ASSERT_TRUE(surplus.Draw(&context));
  const AModeler::Body& body = context.GetBody();
  ASSERT_FALSE(body.isNull());
  const body_test::Extents extents = body_test::ExtentsOf(body);
  EXPECT_NEAR(extents.min.x, -9.9999, 1e-9);
  EXPECT_NEAR(extents.max.x, 509.9999, 1e-9);
  // Area of a regular polygon with 16 corners on the circle; the full circle's area would be too
  // large for the tolerance used here.
  const auto section = [](double radius) { return 16 / 2.0 * radius * radius * std::sin(2 * std::numbers::pi / 16); };
  // The collars are 9.9999 and 10 long and the tube 499.9999. The three meet end to end without
  // overlapping, so their volumes simply add up.
  const double expected = section(150) * (9.9999 + 10) + section(100) * 499.9999;
  EXPECT_NEAR(body.volume(), expected, expected * 1e-9);
}

// The two pieces are opposites. The clips' joints practically coincide, so the ducts on both sides
// meet, yet the length of 50 is still reported. The cleaning straight's joints are a full 500
// apart, but it reports 0.
TEST_F(CircSmallPieces, ClipsTakeNoLengthInTheRunAndACleaningStraightReportsNone) {
  VCircClips clips(160, 50);
  EXPECT_EQ(clips.joints[0u]->situation.origin.x, -1e-8);
  EXPECT_EQ(clips.joints[1u]->situation.origin.x, 1e-8);
  EXPECT_EQ(clips.GetLength(), 50);
  VCircCleanStraight straight(160, 500);
  EXPECT_EQ(straight.joints[0u]->situation.origin.x, -250);
  EXPECT_EQ(straight.joints[1u]->situation.origin.x, 250);
  EXPECT_EQ(straight.GetLength(), 0);
}

}  // namespace
