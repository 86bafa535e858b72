// The dispatch rows of the circular classes: connectors, caps and cleaning straights,
// built from the real products.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "BodyTestSupport.h"
#include "product/MvAcisModeler.h"
#include "catalogue/MvProportions.h"
#include "joint/MvInsulation.h"
#include "products/circular/VCircCleanCap.h"
#include "products/circular/VCircCleanStraight.h"
#include "products/circular/VCircEndCap.h"
#include "products/circular/VCircSlideConnector.h"
#include "products/circular/VCircSpigotConnector.h"

namespace {

using AModeler::Point3d;
using body_test::ExpectExtents;
using body_test::ExtentsOf;
using body_test::PolygonArea;
using body_test::PrismVolume;

constexpr int kFacets = 16;
constexpr double kPullIn = 0.0001;

// The half ring of a cleaning handle of the nominal diameter d: 3d/8 out, d/20 wide,
// d/10 high (half of each inscribed polygon).
double HandleVolume(double d) {
  return (PolygonArea(kFacets, 3 * d / 8) - PolygonArea(kFacets, 3 * d / 8 - d / 20)) / 2 * d / 10;
}

class MvCircBodyRowsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { body_test::RegisterClasses(); }
  void SetUp() override { ASSERT_TRUE(modeler.SetResolution(kFacets)); }

  static void Insulate(MvProduct& product, double external, double internal) {
    product.insulation = std::make_unique<MvInsulation>();
    MvInsulationSegment& segment = product.insulation->segments.emplace_back();
    segment.AddLayer(external, true, "");
    segment.AddLayer(internal, false, "");
  }

  // One pass of the dispatch with the offsets.
  bool Pass(MvProduct& product, double size, double length, bool withDetails) {
    modeler.sizeOffset = size;
    modeler.lengthOffset = length;
    return modeler.MakeBodyByClass(&product, withDetails, false, false);
  }

  MvAcisModeler modeler;
};

TEST_F(MvCircBodyRowsTest, ConnectorsAreTheGrownCylinder) {
  VCircSlideConnector slide;
  slide.diameter.Set(200);
  slide.length = 100;
  VCircSpigotConnector spigot(200, 100);
  MvProportions proportions;
  MvProportions* saved = MvProduct::pProportions;
  MvProduct::pProportions = &proportions;
  const double addition = proportions.Values().spigotAddition;
  for (const auto& [product, diameter] : {std::pair<MvProduct*, double>{&slide, 200}, {&spigot, 200 + addition}}) {
    ASSERT_TRUE(Pass(*product, 10, 0, true)) << product->IsA()->GetName();
    ExpectExtents(modeler.GetBody(), {-50 + kPullIn, -(diameter + 10) / 2, -(diameter + 10) / 2},
                  {50 - kPullIn, (diameter + 10) / 2, (diameter + 10) / 2});
  }
  MvProduct::pProportions = saved;
}

TEST_F(MvCircBodyRowsTest, EndCapVoidIsFlushWithTheOpenEndAndStopsShortOfTheClosedOne) {
  VCircEndCap cap(200, 300, 0);
  ASSERT_TRUE(Pass(cap, -1.0, 1.0, false));
  ExpectExtents(modeler.GetBody(), {-150 + kPullIn, -99.5, -99.5}, {150 - 1 - kPullIn, 99.5, 99.5});
  // The shell of mode 4: a wall of 2 × 0.5 everywhere but at the open end.
  ASSERT_TRUE(modeler.MakeProductBody(&cap, MvAcisModeler::kShell, 0, false, false));
  EXPECT_NEAR(modeler.GetBody().volume(),
              PrismVolume(kFacets, 100, 300 - 2 * kPullIn) - PrismVolume(kFacets, 99.5, 299 - 2 * kPullIn), 1e-4);
  EXPECT_EQ(modeler.lengthOffset, 0);
}

TEST_F(MvCircBodyRowsTest, CleaningHandlesComeWithDetailsOnly) {
  constexpr double d = 200, l = 300;
  VCircCleanCap cap(d, l, 0);
  VCircCleanStraight straight(d, l);
  for (MvProduct* product : {static_cast<MvProduct*>(&cap), static_cast<MvProduct*>(&straight)}) {
    ASSERT_TRUE(Pass(*product, 0, 0, false));
    EXPECT_NEAR(modeler.GetBody().volume(), PrismVolume(kFacets, d / 2, l - 2 * kPullIn), 1e-6);
    // Modes 0 and 1 build without details.
    Insulate(*product, 20, 10);
    ASSERT_TRUE(modeler.MakeProductBody(product, MvAcisModeler::kInsulationOutside, 0, false, false));
    EXPECT_NEAR(modeler.GetBody().volume(), PrismVolume(kFacets, d / 2 + 20, l - 2 * kPullIn), 1e-6);
    ASSERT_TRUE(modeler.MakeProductBody(product, MvAcisModeler::kLiningInside, 0, false, false));
    EXPECT_NEAR(modeler.GetBody().volume(), PrismVolume(kFacets, d / 2 - 10, l - 2 * kPullIn), 1e-6);
  }
  // The cap's handle stands out of its +X end, between z = 0 and z = d/10, of the
  // nominal size however the body grows.
  ASSERT_TRUE(Pass(cap, 10, 0, true));
  EXPECT_NEAR(modeler.GetBody().volume(), PrismVolume(kFacets, 105, l - 2 * kPullIn) + HandleVolume(d), 1e-6);
  const body_test::Extents handle = ExtentsOf(modeler.GetBody(), [](const Point3d& p) { return p.x > l / 2 - 1e-9; });
  EXPECT_NEAR(handle.max.x, l / 2 + 3 * d / 8, 1e-9);
  EXPECT_NEAR(handle.min.z, 0, 1e-9);
  EXPECT_NEAR(handle.max.z, d / 10, 1e-9);
  EXPECT_NEAR(handle.max.y, 3 * d / 8, 1e-9);
  // The void of a shell moves the handle with the cap.
  ASSERT_TRUE(Pass(cap, -1, 1, true));
  EXPECT_NEAR(ExtentsOf(modeler.GetBody()).max.x, l / 2 - 0.5 + 3 * d / 8, 1e-9);
  // The straight's handle stands radially out along +Y at its middle, its foot sunk
  // by 0.0001 into the duct.
  ASSERT_TRUE(Pass(straight, 10, 0, true));
  const body_test::Extents e = ExtentsOf(modeler.GetBody());
  EXPECT_NEAR(e.max.y, 105 + 3 * d / 8 - 0.0001, 1e-9);
  const body_test::Extents straightHandle =
      ExtentsOf(modeler.GetBody(), [](const Point3d& p) { return p.y > 100 && p.z > 1e-9; });
  EXPECT_NEAR(straightHandle.max.x, 3 * d / 8, 1e-9);
  EXPECT_NEAR(straightHandle.min.x, -3 * d / 8, 1e-9);
  EXPECT_NEAR(straightHandle.max.z, d / 10, 1e-9);
}

TEST_F(MvCircBodyRowsTest, AnotherParameterCountGivesNoBody) {
  body_test::BodyTestBehaviour<VCircEndCap> cap;
  cap.drawsItself = false;
  cap.params = {200, 300, 1};
  EXPECT_FALSE(Pass(cap, 0, 0, true));
  EXPECT_TRUE(modeler.GetBody().isNull());
}

}  // namespace
