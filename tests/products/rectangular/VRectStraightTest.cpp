// The rectangular straight duct: its minimum length, Belgium's standard lengths, its
// article text by country and with the order length, and stretching with taps.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "catalogue/MvCatalogueCodes.h"
#include "product/VRectFlanged.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvDimensionName.h"
#include "products/rectangular/VRectStraight.h"
#include "settings/MvRegUnits.h"
#include "products/rectangular/RectTestFixture.h"
#include "support/TestSupport.h"
#include "util/MvGe.h"

namespace {

using RectStraight = rect_test::RectProducts;

// With the fixture's table the minimum is 100, so 50 becomes 100. The duct lies centred on its
// origin, which puts its end at half the length, x 50.
TEST_F(RectStraight, ALengthBelowTheMinimumIsRaisedToIt) {
  VRectStraight duct(200, 400, 1000);
  duct.SetLength(50);
  EXPECT_EQ(duct.GetLength(), 100);
  EXPECT_EQ(duct.model, CatalogueCode(MvCatalogueCodeRole::RectStraightCode)) << "a duct without a code takes one";
  EXPECT_EQ(duct.productSizeName, duct.GetDimensionName());
  EXPECT_EQ(duct.EndPoint(), AcGePoint3d(50, 0, 0));
  // Not a number fails every comparison, so it has to be caught explicitly or it would become the
  // length. The duct stays at 100.
  duct.SetLength(std::nan(""));
  EXPECT_EQ(duct.GetLength(), 100);
  // Without a table the minimum is 10: 50 stands, 5 is raised.
  MvProduct::pProportions = nullptr;
  EXPECT_EQ(duct.MinLength(), 10);
  duct.SetLength(50);
  EXPECT_EQ(duct.GetLength(), 50);
  duct.SetLength(5);
  EXPECT_EQ(duct.GetLength(), 10);
  EXPECT_EQ(VRectStraight().GetLength(), 10) << "a new duct starts at the minimum";
}

// GetGeomSize gives half sizes, 500, 200 and 100 for 1000 x 400 x 200. The thickness is added on
// both sides of the height and the width: with 10 the section is 220 by 420, and 2 · 640 · 1000 is
// 1,280,000.
TEST_F(RectStraight, MeasuresSurfaceAndSurfacePoints) {
  VRectStraight duct(200, 400, 1000);
  EXPECT_EQ(duct.GetGeomSize(), AcGePoint3d(500, 200, 100));
  EXPECT_EQ(duct.Area(0), 2 * 600 * 1000);
  EXPECT_EQ(duct.Area(10), 2 * 640 * 1000) << "the ends are not counted";
  EXPECT_EQ(duct.MaxSideLength(), 400);
  EXPECT_TRUE(duct.GeometryOK());
  EXPECT_FALSE(VRectStraight(0, 400, 1000).GeometryOK());
  EXPECT_EQ(duct.GetRDimension().GetWidth(), 400);
  std::vector<AcGePoint3d> points;
  duct.GetSurfaceCenterPoints(points);
  ASSERT_EQ(points.size(), 4u);
  // The points stand 10 outside the walls, at 100 + 10 and 200 + 10. The order is top, bottom, -y,
  // +y; GetSides has the +y wall at index 2, so the two lists cannot share an index.
  EXPECT_EQ(points[0], AcGePoint3d(0, 0, 110));
  EXPECT_EQ(points[1], AcGePoint3d(0, 0, -110));
  EXPECT_EQ(points[2], AcGePoint3d(0, -210, 0));
  EXPECT_EQ(points[3], AcGePoint3d(0, 210, 0));
}

TEST_F(RectStraight, BelgianStandardLengthsBySection) {
  struct Case {
    double width, height, expected;
  };
  for (const Case& c : {Case{1000, 500, 1345}, Case{400, 300, 1390}, Case{140, 600, 1500}, Case{2000, 1000, 1500},
                        Case{800, 150, 1390}}) {
    // The constructor takes the height before the width, the reverse of the order in Case. Each
    // duct is 1000 long, which is none of the expected values, so the answer has to come from the
    // section.
    VRectStraight duct(c.height, c.width, 1000);
    EXPECT_EQ(duct.GetBelgianStandardLength(), c.expected) << c.width << " x " << c.height;
  }
  EXPECT_EQ(VRectStraight().GetBelgianStandardLength(), 1500) << "joints not placed yet";
  EXPECT_TRUE(VRectStraight::IsBeligianStandardLength(1345));
  // The comparison allows for rounding noise such as 1e-11, but not for a real difference: 1400 is
  // only 10 from 1390 and is refused.
  EXPECT_TRUE(VRectStraight::IsBeligianStandardLength(1390 + 1e-11));
  EXPECT_FALSE(VRectStraight::IsBeligianStandardLength(1400));
}

// A tap (a soft rectangular joint) on the top wall at x, product coordinates.
int AddTap(VRectStraight& duct, double x) {
  auto* tap = new VRectFlanged;
  tap->dimension.Set(100, 100);
  // The origin of the product is in the middle of its section, so half the height lies on the top
  // wall: 100 for a duct 200 high. The x axis faces out of the wall.
  tap->situation = MvSituation(AcGePoint3d(x, 0, duct.GetHeight() / 2), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0));
  return duct.AddSoftJoint(tap);
}

// The duct grows by 200 at its start and by 500 at its end, so its middle moves from x 500 to 650.
// To stay at 200 and 800 in the drawing, the taps must go from -300 and 300 to -450 and 150 in
// product coordinates.
TEST_F(RectStraight, TapsKeepTheirPlacesInTheDrawingWhenItIsStretched) {
  VRectStraight duct(200, 400, 1000);
  duct.situation.origin = AcGePoint3d(500, 0, 0);  // from (0,0,0) to (1000,0,0)
  const int near = AddTap(duct, -300);             // 200 from the start
  const int far = AddTap(duct, 300);
  const AcGePoint3d nearAt = duct.GetGlobalJointPosition(near);
  const AcGePoint3d farAt = duct.GetGlobalJointPosition(far);
  ASSERT_TRUE(duct.Stretch(AcGePoint3d(-200, 0, 0), AcGePoint3d(1500, 0, 0)));
  EXPECT_EQ(duct.GetLength(), 1700);
  EXPECT_NEAR(duct.StartPoint().distanceTo(AcGePoint3d(-200, 0, 0)), 0, 1e-9);
  EXPECT_NEAR(duct.EndPoint().distanceTo(AcGePoint3d(1500, 0, 0)), 0, 1e-9);
  EXPECT_NEAR(duct.GetGlobalJointPosition(near).distanceTo(nearAt), 0, 1e-9);
  EXPECT_NEAR(duct.GetGlobalJointPosition(far).distanceTo(farAt), 0, 1e-9);
  // Only the place along the duct is recalculated; the tap must still face up, out of the top
  // wall.
  const MvSituation facing = duct.GetGlobalJointSituation(far);
  EXPECT_NEAR((facing.xAxis - AcGeVector3d(0, 0, 1)).length(), 0, 1e-12);
}

TEST_F(RectStraight, AStretchThatLeavesATapOffTheWallsIsRefusedWhileTapsAreChecked) {
  VRectStraight duct(200, 400, 1000);
  duct.situation.origin = AcGePoint3d(500, 0, 0);
  const int tap = AddTap(duct, -300);  // 200 from the start
  const AcGePoint3d tapAt = duct.GetGlobalJointPosition(tap);
  // The new duct would run backwards from x 1000 to 850, while the tap sits at x 200, 650 past its
  // end. The refusal must come before the length or the placement is touched.
  EXPECT_FALSE(duct.Stretch(AcGePoint3d(1000, 0, 0), AcGePoint3d(850, 0, 0)));
  EXPECT_EQ(duct.GetLength(), 1000) << "nothing changed";
  EXPECT_EQ(duct.situation.origin, AcGePoint3d(500, 0, 0));

  // Without the check the same stretch goes through, and the tap keeps its place in the drawing
  // although no wall is there now.
  duct.checkSoftJointsOnStretch = false;
  EXPECT_TRUE(duct.Stretch(AcGePoint3d(1000, 0, 0), AcGePoint3d(850, 0, 0)));
  EXPECT_EQ(duct.GetLength(), 150);
  EXPECT_NEAR(duct.GetGlobalJointPosition(tap).distanceTo(tapAt), 0, 1e-9) << "left in place";

  // Ends this close together are refused even with the check off. They are not raised to the
  // minimum length, as ends 60 apart are in the short stretch below.
  EXPECT_FALSE(duct.Stretch(AcGePoint3d(0, 0, 0), AcGePoint3d(1e-7, 0, 0)));
  EXPECT_EQ(duct.GetLength(), 150);
}

TEST_F(RectStraight, ACopyKeepsTheTapCheck) {
  VRectStraight duct(200, 400, 1000);
  // Both values are tried, since a copy that fell back to the default would pass with one of them.
  for (bool check : {false, true}) {
    duct.checkSoftJointsOnStretch = check;
    // Clone hands out a new object that the caller has to delete, hence the unique_ptr.
    std::unique_ptr<MvObject> copy(duct.Clone());
    auto* straight = dynamic_cast<VRectStraight*>(copy.get());
    ASSERT_NE(straight, nullptr);
    EXPECT_EQ(straight->checkSoftJointsOnStretch, check);
    EXPECT_EQ(straight->GetLength(), 1000);
  }
}

TEST_F(RectStraight, AShortStretchBuildsTheMinimumAndHoldsTapsToIt) {
  VRectStraight duct(200, 400, 1000);
  duct.situation.origin = AcGePoint3d(500, 0, 0);
  const int tap = AddTap(duct, -410);  // 90 from the start
  // The ends are 60 apart, but 100 is built, measured from the start. The tap at x 90 is past 60
  // and within 100, so it passes: taps are checked against the length built, not the one asked
  // for.
  ASSERT_TRUE(duct.Stretch(AcGePoint3d(0, 0, 0), AcGePoint3d(60, 0, 0)));
  EXPECT_EQ(duct.GetLength(), 100);
  EXPECT_NEAR(duct.EndPoint().distanceTo(AcGePoint3d(100, 0, 0)), 0, 1e-9);
  EXPECT_NEAR(duct.GetGlobalJointPosition(tap).distanceTo(AcGePoint3d(90, 0, 100)), 0, 1e-9);
}

TEST_F(RectStraight, ATapMovesAlongTheWallsOrTheDuctMovesWithIt) {
  VRectStraight duct(200, 400, 1000);
  const int tap = AddTap(duct, 0);
  // The point is on the +y wall, so the tap alone moves there and the duct stays. The tap is not
  // turned to the new wall: it goes on facing +z.
  duct.SetJointPosition(AcGePoint3d(100, 200, 0), tap);  // onto the +y wall
  EXPECT_EQ(duct.GetGlobalJointPosition(tap), AcGePoint3d(100, 200, 0));
  EXPECT_NEAR((duct.GetGlobalJointSituation(tap).xAxis - AcGeVector3d(0, 0, 1)).length(), 0, 1e-12)
      << "axes unchanged";
  EXPECT_EQ(duct.situation.origin, AcGePoint3d(0, 0, 0));

  duct.SetJointPosition(AcGePoint3d(100, 500, 0), tap);  // off every wall
  // With no wall at the point the whole duct shifts by what the tap lacks, from (100, 200, 0) to
  // (100, 500, 0), which is 300 in y. The tap keeps its place on the duct.
  EXPECT_EQ(duct.situation.origin, AcGePoint3d(0, 300, 0));
  EXPECT_EQ(duct.GetGlobalJointPosition(tap), AcGePoint3d(100, 500, 0));
}

TEST_F(RectStraight, TheOrderLengthStandsInTheNameOnly) {
  VRectStraight duct(400, 800, 1500);
  duct.model = "P";
  // RECTLENGTH names the length that the order length was given for. RECTORDERLENGTH is used only
  // while the two agree: at 1500 the name shows 1495, and with 1400 recorded further down it is
  // the plain name again.
  duct.SetExtendedData("ORDERDATA", "RECTLENGTH", "1500");
  duct.SetExtendedData("ORDERDATA", "RECTORDERLENGTH", "1495");
  const std::string plain = duct.GetDimensionName();
  EXPECT_EQ(plain.find("1495"), std::string::npos);
  const std::string ordered = duct.GetDimensionNameWOrderlength();
  // The first 15 characters end with the space after 1495, so the flange names behind it are left
  // out of the comparison.
  EXPECT_EQ(ordered.substr(0, 15), "P 800 400 1495 ") << ordered;
  EXPECT_EQ(duct.GetLength(), 1500);
  EXPECT_EQ(duct.EndPoint(), AcGePoint3d(750, 0, 0));

  duct.SetExtendedData("ORDERDATA", "RECTLENGTH", "1400");
  EXPECT_EQ(duct.GetDimensionNameWOrderlength(), plain) << "the order length of another length";
}

// The article texts of an 800 x 400 x 1500 straight with new flanged ends (type 0,
// "OTHER") and the product code "P", in the child's country.
std::unique_ptr<VRectStraight> Named(double length = 1500) {
  MvBuildAllClasses();
  // Has to come before the duct is built, because its new ends take the current flange type.
  VRectFlanged::SetCurrentFlangeType(0);
  auto duct = std::make_unique<VRectStraight>(400, 800, length);
  duct->model = "P";
  return duct;
}

std::string Code(MvCatalogueCodeRole role) { return std::string(CatalogueCode(role)); }

// Starts each country's DISABLED_ test in a child process; the suite name and the country given
// here must match the tests below.
TEST(RectStraightCountry, NamesByCountry) {
  for (const char* country : {"SE", "IT", "DE", "BE"}) {
    std::string output;
    EXPECT_TRUE(aerodux::test::RunInCountry("RectStraightNameInCountry", country, &output)) << country << "\n"
                                                                                             << output;
  }
}

TEST(RectStraightNameInCountry, DISABLED_SE) {
  auto duct = Named();
  EXPECT_EQ(duct->GetDimensionName(), "P 800 400 1500 OTHER OTHER");
  // A code pattern's text stands for the built one, with the flange names.
  duct->SetProductCodePattern("P", "STR(PATTERN)");
  // The pattern replaces the code and the sizes only; the two flange names are still added behind
  // it.
  EXPECT_EQ(duct->GetDimensionName(), "PATTERN OTHER OTHER");
  EXPECT_EQ(duct->GetDimensionNameWOrderlength(), "P 800 400 1500 OTHER OTHER") << "never with the order length";
}

// Italy writes a single flange name where Germany writes one for each end.
TEST(RectStraightNameInCountry, DISABLED_IT) { EXPECT_EQ(Named()->GetDimensionName(), "P-800-400-1500-OTHER"); }

TEST(RectStraightNameInCountry, DISABLED_DE) {
  EXPECT_EQ(Named()->GetDimensionName(), "P-800-400-1500-OTHER-OTHER");
  // The limit of the short code includes 900; from 901 on the product's own code stands.
  EXPECT_EQ(Named(900)->GetDimensionName(), Code(MvCatalogueCodeRole::RectShortStraightCode) + "-800-400-900-OTHER-OTHER");
  EXPECT_EQ(Named(901)->GetDimensionName(), "P-800-400-901-OTHER-OTHER");
}

TEST(RectStraightNameInCountry, DISABLED_BE) {
  for (double length : {1345.0, 1390.0, 1500.0}) {
    // Each of the three standard lengths keeps the code "P" on the same 800 x 400 section,
    // whichever of them that section would get by itself. At 1200 the non-standard code takes the
    // place of "P".
    EXPECT_EQ(Named(length)->GetDimensionName(), "P-800-400-" + FormatDimensionNumber(length, 0) + "-OTHER-OTHER");
  }
  EXPECT_EQ(Named(1200)->GetDimensionName(),
            Code(MvCatalogueCodeRole::RectNonStandardStraightCode) + "-800-400-1200-OTHER-OTHER");
  // A code pattern of the class never names a Belgian straight.
  auto duct = Named();
  duct->SetProductCodePattern("P", "STR(PATTERN)");
  // Shows that the pattern is really there, so the name below ignores it and does not merely lack
  // one.
  EXPECT_TRUE(duct->hasCodePattern());
  EXPECT_EQ(duct->GetDimensionName(), "P-800-400-1500-OTHER-OTHER");
}

}  // namespace
