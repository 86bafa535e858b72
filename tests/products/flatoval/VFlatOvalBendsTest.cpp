// Flat-oval bends, their variants and S-bends: the length rules, where the joints and
// the centres lie, the names and the geometry checks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <utility>

#include "catalogue/MvCatalogueCodes.h"
#include "product/VFlatOvalFlanged.h"
#include "products/flatoval/FlatOvalTestFixture.h"
#include "products/flatoval/VFlatOvalBend.h"
#include "products/flatoval/VFlatOvalEasyBend.h"
#include "products/flatoval/VFlatOvalSBend.h"
#include "products/flatoval/VFlatOvalSEasyBend.h"
#include "products/flatoval/VFlatOvalSharpBend.h"
#include "products/flatoval/VFlatOvalSharpEasyBend.h"
#include "products/flatoval/VFlatOvalShortBend.h"
#include "products/flatoval/VFlatOvalShortEasyBend.h"
#include "support/TestSupport.h"

namespace {

using FlatOvalBends = flatoval_test::FlatOvalProducts;

constexpr double kRight = std::numbers::pi / 2;
// Half a hundredth, to suit expected coordinates written to two decimals, such as 30.33.
constexpr double kNear = 0.005;

const MvJoint& JointOf(const MvProduct& product, unsigned int index) { return *std::as_const(product.joints)[index]; }

void ExpectNear(const AcGePoint3d& p, double x, double y, double z, double tolerance = kNear) {
  EXPECT_NEAR(p.x, x, tolerance);
  EXPECT_NEAR(p.y, y, tolerance);
  EXPECT_NEAR(p.z, z, tolerance);
}

// Axes are held far closer than points, because the expected components are exactly 0, 1 or -1 and
// do not grow with the size of the duct.
void ExpectNear(const AcGeVector3d& v, double x, double y, double z) {
  EXPECT_NEAR(v.x, x, 1e-12);
  EXPECT_NEAR(v.y, y, 1e-12);
  EXPECT_NEAR(v.z, z, 1e-12);
}

// At a right angle tan(angle / 2) is 1, so the length equals the centre-line radius: 1.5 x 500 =
// 750 for the plain bend and 1 x 500 for the short one. The sharp bend has no radius in its rule:
// half the width plus 50.8 gives 300.8 at either angle.
TEST_F(FlatOvalBends, TheLengthRulesOfAWidthOf500AtARightAngle) {
  EXPECT_DOUBLE_EQ(VFlatOvalBend::CalcLength(500, kRight), 750);
  EXPECT_DOUBLE_EQ(VFlatOvalShortBend::CalcLength(500, kRight), 500);
  EXPECT_DOUBLE_EQ(VFlatOvalSharpBend::CalcLength(500, kRight), 300.8);
  EXPECT_DOUBLE_EQ(VFlatOvalSharpBend::CalcLength(500, 0.3), 300.8) << "the angle plays no part";
  EXPECT_DOUBLE_EQ(VFlatOvalBend::CalcMinLength(300, 500, kRight), 250);
  EXPECT_DOUBLE_EQ(VFlatOvalSharpBend::CalcMinLength(300, 500, 0.3), 300.8);
}

// Joint 1 sits on the x axis at half the width, 250, and the cross point lies one length above it.
// Joint 0 lies one length to the left of the cross point: 250 - 750 = -500. The arc's centre is
// then (-500, 0) with radius 750, and its middle at 45 degrees is -500 + 530.33 = 30.33 across and
// 530.33 up.
TEST_F(FlatOvalBends, ABendPlacesItsEndsOnTheLegsAndItsMiddleOnTheArc) {
  VFlatOvalBend bend(300, 500, kRight);
  EXPECT_DOUBLE_EQ(bend.GetLength(), 750);
  ExpectNear(JointOf(bend, 0).situation.origin, -500, 750, 0);
  ExpectNear(JointOf(bend, 0).situation.xAxis, -1, 0, 0);
  ExpectNear(JointOf(bend, 0).situation.yAxis, 0, -1, 0);
  ExpectNear(JointOf(bend, 1).situation.origin, 250, 0, 0);
  ExpectNear(JointOf(bend, 1).situation.xAxis, 0, -1, 0);
  ExpectNear(JointOf(bend, 1).situation.yAxis, -1, 0, 0);
  ExpectNear(bend.GetCrossPoint(), 250, 750, 0);
  ExpectNear(bend.GetCenter(), 250, 750, 0);
  ExpectNear(bend.GetVisualCenter(), 30.33, 530.33, 0);

  // Half the angle keeps the radius of 750 and shortens the legs to 750 x tan(22.5 degrees) =
  // 310.66. Joint 0 therefore lands where the right-angled bend had its middle, and the new middle
  // lies at 22.5 degrees on the same arc.
  VFlatOvalBend half(300, 500, std::numbers::pi / 4);
  EXPECT_NEAR(half.GetLength(), 310.66, kNear);
  ExpectNear(JointOf(half, 0).situation.origin, 30.33, 530.33, 0);
  ExpectNear(half.GetVisualCenter(), 192.91, 287.01, 0);
  EXPECT_NEAR(half.GetLength() / std::tan(std::numbers::pi / 8), 750, 1e-9) << "the radius stays";

  // Placed elsewhere, the points follow.
  bend.situation.origin = AcGePoint3d(1000, 0, 0);
  // Just the origin was assigned, with no call to place the joints again, so these points have to
  // be worked out from the current situation when they are asked for.
  ExpectNear(bend.GetCrossPoint(), 1250, 750, 0);
  ExpectNear(bend.GetVisualCenter(), 1030.33, 530.33, 0);
}

TEST_F(FlatOvalBends, AtAnyAngleBothEndsAndTheMiddleLieOnTheCentreLineArc) {
  std::mt19937 random(67);
  // The lower bound keeps away from 0, where the radius below would be a division by zero; the
  // next test takes that angle. The upper bound is excluded from the distribution, which is why
  // the first round sets the right angle by hand.
  std::uniform_real_distribution<double> angles(1e-3, kRight);
  for (int i = 0; i < 200; ++i) {
    const double a = i == 0 ? kRight : angles(random);
    VFlatOvalBend bend(300, 500, a);
    const double radius = bend.GetLength() / std::tan(a / 2);
    // The bend leaves joint 1 at (250, 0) straight up, so the centre of its arc lies one radius to
    // the left on the x axis.
    const AcGePoint3d centre(250 - radius, 0, 0);
    for (unsigned int index : {0u, 1u}) {
      const MvSituation& end = JointOf(bend, index).situation;
      EXPECT_NEAR(end.origin.distanceTo(centre), radius, 1e-9) << a;
      // An axis at right angles to the radius is a tangent, so a duct joined here carries on
      // without a kink.
      EXPECT_NEAR(end.xAxis.dotProduct(end.origin - centre), 0, 1e-9) << "tangent at " << a;
    }
    EXPECT_NEAR(bend.GetVisualCenter().distanceTo(centre), radius, 1e-9) << a;
  }
}

TEST_F(FlatOvalBends, ABendThatDoesNotTurnHasItsMiddleAtTheCrossPoint) {
  VFlatOvalBend straight(300, 500, 0);
  const AcGePoint3d middle = straight.GetVisualCenter();
  // The length and tan(angle / 2) both vanish at angle 0, so a radius taken as their quotient
  // would be zero over zero. The finite check makes such a NaN show up plainly before the
  // comparison of the points.
  EXPECT_TRUE(std::isfinite(middle.x) && std::isfinite(middle.y) && std::isfinite(middle.z));
  EXPECT_EQ(middle, straight.GetCrossPoint());
}

TEST_F(FlatOvalBends, NamesCarryTheAngleTheSizesLessTheLiningAndTheFlangeOfJoint0) {
  VFlatOvalBend bend(300, 500, kRight);
  bend.model = "X";
  // The program's installation is "SE": the flange text follows a blank.
  EXPECT_EQ(bend.GetDimensionName(), "X90\xB0 500x300 N");
  bend.liningAllowance = 25;
  // The allowance comes off each size once, 500 - 25 and 300 - 25; it already stands for both
  // walls and must not be doubled here.
  EXPECT_EQ(bend.GetDimensionName(), "X90\xB0 475x275 N");
  bend.liningAllowance = 0;
  bend.SetProductCodePattern("X", "");
  EXPECT_EQ(bend.GetDimensionName(), "X90\xB0 500x300 N") << "an empty pattern falls back";
  // The pattern is kept under a product code, so the bend follows it from the moment its model is
  // that code. The byte \xA7 parts the two pieces and leaves no trace in the text: the fixed FB,
  // then the width 500.
  bend.SetProductCodePattern("XP", "STR(FB)\xA7STRID(width)");
  bend.model = "XP";
  EXPECT_EQ(bend.GetDimensionName(), "FB500");

  VFlatOvalSharpBend sharp(300, 500, kRight);
  sharp.model = "X";
  // The sharp bend leaves the degrees out of its name, while the short easy bend below prints
  // them.
  EXPECT_EQ(sharp.GetDimensionName(), "X 500x300 N");
  VFlatOvalShortEasyBend shortEasy(300, 500, kRight);
  shortEasy.model = "X";
  EXPECT_EQ(shortEasy.GetDimensionName(), "X90\xB0 500x300 N") << "width first the easy way too";

  VFlatOvalBend eighth(300, 500, std::numbers::pi / 4);
  EXPECT_EQ(eighth.List(), "\n           Angle: 45");
  // Six stale values go in and four come out, so GetParams has to replace the contents of the
  // vector, not append to it or overwrite just its beginning. The order is height, width, length
  // and angle in radians.
  std::vector<double> params{1, 2, 3, 4, 5, 6};
  eighth.GetParams(params);
  EXPECT_EQ(params, (std::vector<double>{300, 500, eighth.GetLength(), std::numbers::pi / 4}));
  std::string output;
  // Runs DISABLED_DE below with DE as the country. GoogleTest skips names that begin with
  // DISABLED_ in an ordinary run, so those checks count through this call, and their output is
  // shown if they fail.
  EXPECT_TRUE(aerodux::test::RunInCountry("FlatOvalBendsIn", "DE", &output)) << output;
}

// A plain TEST without the fixture: it builds the class registry itself and uses the
// installation's own tolerance and table. In this country a hyphen, not a blank, stands before the
// flange text.
TEST(FlatOvalBendsIn, DISABLED_DE) {
  MvBuildAllClasses();
  VFlatOvalBend bend(300, 500, kRight);
  bend.model = "X";
  EXPECT_EQ(bend.GetDimensionName(), "X90\xB0 500x300-N");
  bend.liningAllowance = 25;
  EXPECT_EQ(bend.GetDimensionName(), "X90\xB0 475x275-N");
  VFlatOvalSharpEasyBend sharpEasy(300, 500, kRight);
  sharpEasy.model = "X";
  EXPECT_EQ(sharpEasy.GetDimensionName(), "X 500x300-N");

  // The S-bend's name goes on after the flange with the offset and then the length, rounded:
  // 162.56 gives 163 and 914.4 gives 914.
  VFlatOvalSBend sBend(300, 500, 914.4, 162.56);
  sBend.model = "X";
  sBend.SetProductCodePattern("X", "STR(FS)\xA7STRID(width)");
  EXPECT_EQ(sBend.GetDimensionName(), "X 500x300-N-163-914") << "no pattern consulted";
  auto* flange = new VFlatOvalFlanged;
  flange->SetFlangeType(1);
  sBend.joints.Replace(0, flange);
  // The flange at joint 0 changes two parts of the name: its letter and the printed length, which
  // goes from 914 to 918 although sBend.length was not touched.
  EXPECT_EQ(sBend.GetDimensionName(), "X 500x300-A-163-918");
}

TEST_F(FlatOvalBends, TheGeometryChecksOfTheBendsByAngleSectionAndLining) {
  struct Case {
    double height, width, angle, lining;
    bool plain, sharp, easy, shortEasy, sharpEasy;
  };
  // Angles are judged after rounding to whole degrees, so 90.5 (1.5795 is just below it) still
  // counts as 90 while 91 is refused. The sharp bends insist on 90; the others take smaller angles
  // too, but not 0. A section higher than wide is refused by the easy and the short easy bend, not
  // by the sharp easy one.
  const Case cases[] = {
      {300, 500, kRight, 0, true, true, true, true, true},
      {500, 500, kRight, 0, false, false, false, false, false},  // round
      {300, 500, 0, 0, false, false, false, false, false},
      {300, 500, 1.588, 0, false, false, false, false, false},   // 91 degrees
      {300, 500, 1.5795, 0, true, true, true, true, true},       // 90.5 degrees
      {300, 500, kRight, 300, false, false, false, false, false},  // the lining reaches the height
      {300, 500, 1.5638, 0, true, true, true, true, true},       // 89.6 degrees rounds to 90
      {300, 500, 1.5603, 0, true, false, true, true, false},     // 89.4 degrees
      {300, 500, std::numbers::pi / 4, 0, true, false, true, true, false},
      {600, 500, kRight, 0, true, true, false, false, true},     // higher than wide
  };
  for (const Case& c : cases) {
    VFlatOvalBend plain(c.height, c.width, c.angle);
    VFlatOvalSharpBend sharp(c.height, c.width, c.angle);
    VFlatOvalEasyBend easy(c.height, c.width, c.angle);
    VFlatOvalShortEasyBend shortEasy(c.height, c.width, c.angle);
    VFlatOvalSharpEasyBend sharpEasy(c.height, c.width, c.angle);
    // The casts give the braced list one element type, which the range-for needs to deduce it from
    // pointers to five different classes.
    for (VFlatOvalBend* bend : {static_cast<VFlatOvalBend*>(&plain), static_cast<VFlatOvalBend*>(&sharp),
                                static_cast<VFlatOvalBend*>(&easy), static_cast<VFlatOvalBend*>(&shortEasy),
                                static_cast<VFlatOvalBend*>(&sharpEasy)}) {
      bend->liningAllowance = c.lining;
    }
    const std::string at = std::to_string(c.height) + " " + std::to_string(c.width) + " " + std::to_string(c.angle);
    EXPECT_EQ(plain.GeometryOK(), c.plain) << at;
    EXPECT_EQ(sharp.GeometryOK(), c.sharp) << at;
    EXPECT_EQ(easy.GeometryOK(), c.easy) << at;
    EXPECT_EQ(shortEasy.GeometryOK(), c.shortEasy) << at;
    EXPECT_EQ(sharpEasy.GeometryOK(), c.sharpEasy) << at;
  }
  std::string output;
  EXPECT_TRUE(aerodux::test::RunInCountry("FlatOvalBendsIn", "US", &output)) << output;
}

TEST(FlatOvalBendsIn, DISABLED_US) {
  MvBuildAllClasses();
  // The rule is tied to the code's prefix, which is read from the catalogue; the ending -9 shows
  // that more may follow it.
  const std::string code = std::string(CatalogueCode(MvCatalogueCodeRole::FlatOvalUsBendPrefix)) + "-9";
  VFlatOvalBend bend(30, 50, kRight);
  bend.model = code;
  // Three things must meet for a refusal: the prefix, a right angle and a width of 50. The checks
  // below change one at a time, to a width of 49.9, an angle of 60 degrees and another code, and
  // each change lets the bend through.
  EXPECT_FALSE(bend.GeometryOK());
  bend.dimension.Set(30, 49.9);
  EXPECT_TRUE(bend.GeometryOK());
  bend.dimension.Set(30, 50);
  bend.angle = std::numbers::pi / 3;
  EXPECT_TRUE(bend.GeometryOK());
  VFlatOvalBend other(30, 50, kRight);
  other.model = "X";
  EXPECT_TRUE(other.GeometryOK()) << "another code";
}

TEST_F(FlatOvalBends, TheVariantsPlaceTheirEndsByTheirOwnRule) {
  // Bent the easy way, the height lies in the plane of the bend and takes the width's place in the
  // rule: 1.5 x 300 = 450, with joint 1 at half the height, 150. The y axes of the joints point
  // along z for the same reason.
  VFlatOvalEasyBend easy(300, 500, kRight);
  EXPECT_DOUBLE_EQ(easy.GetLength(), 450);
  ExpectNear(JointOf(easy, 0).situation.origin, -300, 450, 0);
  ExpectNear(JointOf(easy, 0).situation.xAxis, -1, 0, 0);
  ExpectNear(JointOf(easy, 0).situation.yAxis, 0, 0, 1);
  ExpectNear(JointOf(easy, 1).situation.origin, 150, 0, 0);
  ExpectNear(JointOf(easy, 1).situation.yAxis, 0, 0, -1);
  ExpectNear(easy.GetCrossPoint(), 150, 450, 0);
  ExpectNear(easy.GetVisualCenter(), 18.20, 318.20, 0);

  // One height instead of one and a half: length 300, joint 0 at 150 - 300 = -150. The arc's
  // centre is then at x = -150, and the middle at -150 + 212.13 = 62.13.
  VFlatOvalShortEasyBend shortEasy(300, 500, kRight);
  EXPECT_DOUBLE_EQ(shortEasy.GetLength(), 300);
  ExpectNear(JointOf(shortEasy, 0).situation.origin, -150, 300, 0);
  ExpectNear(shortEasy.GetVisualCenter(), 62.13, 212.13, 0);

  VFlatOvalShortBend shortBend(300, 500, kRight);
  EXPECT_DOUBLE_EQ(shortBend.GetLength(), 500);
  ExpectNear(JointOf(shortBend, 0).situation.origin, -250, 500, 0);
  ExpectNear(shortBend.GetVisualCenter(), 103.55, 353.55, 0);

  VFlatOvalSharpBend sharp(300, 500, kRight);
  EXPECT_DOUBLE_EQ(sharp.GetLength(), 300.8);
  EXPECT_DOUBLE_EQ(VFlatOvalSharpBend(300, 500, 0.4).GetLength(), 300.8);
  ExpectNear(JointOf(sharp, 0).situation.origin, -50.8, 300.8, 0);
  // With no arc to lie on, the middle of a sharp bend is its corner, the same point as the centre.
  ExpectNear(sharp.GetVisualCenter(), 250, 300.8, 0);
  ExpectNear(sharp.GetCenter(), 250, 300.8, 0);

  VFlatOvalSharpEasyBend sharpEasy(300, 500, kRight);
  // Half the height plus 50.8, so joint 0 lies at 150 - 200.8 = -50.8, just as for the sharp bend
  // above.
  EXPECT_DOUBLE_EQ(sharpEasy.GetLength(), 200.8);
  ExpectNear(JointOf(sharpEasy, 0).situation.origin, -50.8, 200.8, 0);
  ExpectNear(JointOf(sharpEasy, 0).situation.yAxis, 0, 0, 1);
}

TEST_F(FlatOvalBends, OnlyTheEasyWayLengthsFollowAChangeOfHeight) {
  const MvObject::DataMap sized = {{"height", 300}, {"width", 500}, {"angle", kRight}};
  VFlatOvalEasyBend easy;
  easy.SetData(sized);
  EXPECT_DOUBLE_EQ(easy.GetLength(), 450);
  // A new height gives 1.5 x 400 = 600 the easy way, while the plain bend's rule reads the width
  // and stays at 750.
  easy.SetData("height", 400);
  EXPECT_DOUBLE_EQ(easy.GetLength(), 600);
  VFlatOvalBend plain;
  plain.SetData(sized);
  plain.SetData("height", 400);
  EXPECT_DOUBLE_EQ(plain.GetLength(), 750);

  // A length given outside the rule: the plain bend keeps it until defaults, the easy
  // bend takes the rule back at the next placement.
  plain.length = 700;
  easy.length = 700;
  plain.UpdateJointStructure();
  easy.UpdateJointStructure();
  EXPECT_DOUBLE_EQ(plain.GetLength(), 700);
  EXPECT_DOUBLE_EQ(easy.GetLength(), 600);
  // A record read: the plain bend keeps the length it holds, the easy bend does not.
  std::unique_ptr<MvObject> plainRead(plain.Clone());
  // Set again, because the placement above has already put the easy bend's length back to 600.
  easy.length = 700;
  std::unique_ptr<MvObject> easyRead(easy.Clone());
  EXPECT_DOUBLE_EQ(dynamic_cast<VFlatOvalBend&>(*plainRead).GetLength(), 700);
  EXPECT_DOUBLE_EQ(dynamic_cast<VFlatOvalBend&>(*easyRead).GetLength(), 600);
  plain.SetDefaultData();
  EXPECT_DOUBLE_EQ(plain.GetLength(), 750);
}

TEST_F(FlatOvalBends, AnSBendFillsAMissingLengthAndOffsetAndPlacesItsEndsApart) {
  VFlatOvalSBend sBend;
  sBend.dimension.Set(300, 500);
  sBend.SetDefaultData();
  sBend.UpdateJointStructure();
  // Length and offset were never given, so the defaults supply both. The ends then lie half of
  // each to either side of the origin: 457.2 along x and 81.28 along y.
  EXPECT_DOUBLE_EQ(sBend.length, 914.4);
  EXPECT_NEAR(sBend.offset, 162.56, 1e-9);
  ExpectNear(JointOf(sBend, 0).situation.origin, -457.2, -81.28, 0, 1e-9);
  ExpectNear(JointOf(sBend, 0).situation.yAxis, 0, 1, 0);
  ExpectNear(JointOf(sBend, 1).situation.origin, 457.2, 81.28, 0, 1e-9);
  ExpectNear(JointOf(sBend, 1).situation.yAxis, 0, -1, 0);
  // GetLength answers 0 for an S-bend; its extent is in the length field, so code that handles
  // bends in general must not take the one for the other.
  EXPECT_EQ(sBend.GetLength(), 0);
  sBend.situation.origin = AcGePoint3d(5, 6, 7);
  EXPECT_EQ(sBend.GetCenter(), AcGePoint3d(5, 6, 7));
  EXPECT_EQ(sBend.GetCrossPoint(), AcGePoint3d(5, 6, 7));
  EXPECT_EQ(sBend.GetVisualCenter(), AcGePoint3d(5, 6, 7));

  VFlatOvalSBend given;
  given.SetData({{"height", 300}, {"width", 500}, {"length", 600}, {"offset", 0}});
  EXPECT_DOUBLE_EQ(given.length, 600);
  // An offset of 0 counts as missing, while the given length of 600 is kept. Both default offsets
  // fit 0.2 x length - 20.32: 182.88 - 20.32 = 162.56 and 120 - 20.32 = 99.68.
  EXPECT_NEAR(given.offset, 99.68, 1e-9);

  VFlatOvalSEasyBend easy(300, 500, 914.4, 162.56);
  ExpectNear(JointOf(easy, 0).situation.yAxis, 0, 0, 1);
  ExpectNear(JointOf(easy, 1).situation.yAxis, 0, 0, -1);
}

TEST_F(FlatOvalBends, AnSBendsChecksWeighTheSlopeAgainstTheSizeInItsPlane) {
  struct Case {
    double height, width, length, offset;
    bool sBend, easy;
  };
  // The width lies in the plane of the S-bend and the height in that of the easy one, which is why
  // 150 x 1000 fails the first and passes the second. The 49.55 degrees are the slope of 350 over
  // 400 - 101.6 = 298.4; over the full 400 it would be about 41.2.
  const Case cases[] = {
      {300, 500, 914.4, 162.56, true, true}, {300, 500, 1000, 300, true, true},
      {300, 500, 300, 50, false, false},     {300, 500, 1600, 50, false, false},
      {60, 100, 400, 350, false, false},  // a slope of about 49.55 degrees
      {150, 1000, 400, 200, false, true}, {500, 500, 914.4, 162.56, false, false},
  };
  for (const Case& c : cases) {
    VFlatOvalSBend sBend(c.height, c.width, c.length, c.offset);
    VFlatOvalSEasyBend easy(c.height, c.width, c.length, c.offset);
    EXPECT_EQ(sBend.GeometryOK(), c.sBend) << c.width << " " << c.length << " " << c.offset;
    EXPECT_EQ(easy.GeometryOK(), c.easy) << c.width << " " << c.length << " " << c.offset;
  }
  VFlatOvalSBend lined(300, 500, 914.4, 162.56);
  // The allowance equals the height of 300, which is enough for a refusal although the width is
  // still above it.
  lined.liningAllowance = 300;
  EXPECT_FALSE(lined.GeometryOK());
}

}  // namespace
