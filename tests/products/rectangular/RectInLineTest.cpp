// The rectangular in-line pieces: the dampers, the connector, the flexible connection,
// the surplus piece and the rectangular-to-circular silencer; their default lengths,
// validity and texts by country in child processes, the fire damper's flip, the
// connector's table sizes, the surplus piece's stretch and body.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "body/BodyTestSupport.h"
#include "product/MvAcisModeler.h"
#include "calc/MvSoundArray.h"
#include "joint/MvCircJoint.h"
#include "joint/MvRectJoint.h"
#include "product/VRectFlanged.h"
#include "product/MvProductTable.h"
#include "support/FlipFixture.h"
#include "products/rectangular/RectTestFixture.h"
#include "products/rectangular/VRectCircSilencer.h"
#include "products/rectangular/VRectConnector.h"
#include "products/rectangular/VRectDamper.h"
#include "products/rectangular/VRectDuctFlexConnection.h"
#include "products/rectangular/VRectFireDamper.h"
#include "products/rectangular/VRectLouvreDamper.h"
#include "products/rectangular/VRectStraight.h"
#include "products/rectangular/VRectSurplus.h"
#include "products/rectangular/VRectVAVDamper.h"
#include "settings/MvRegUnits.h"

namespace {

using rect_test::Made;

// Checks the in-line rectangular pieces in two ways. The first test hands the suite name
// RectInLineInCountry and four country codes to ExpectRulesInCountries; the tests of that suite
// carry a country code behind DISABLED_, so an ordinary gtest run passes over them, and their
// figures hold only under that country's rules. The remaining tests use the RectProducts fixture
// and check what is not split by country: sections, joints, areas, flipping, stretching and the
// solid body. The helpers set values by name through SetData, which also runs the defaults,
// whereas pieces built by constructor keep the sizes given.
TEST(RectInLineCountry, RulesByCountry) {
  rect_test::ExpectRulesInCountries("RectInLineInCountry", {"SE", "DK", "DE", "NO"});
}

// A damper of the kind, a x b as given, its length set before the defaults run.
template <class Damper = VRectDamper>
std::unique_ptr<Damper> SizedDamper(double a, double b, double l, const char* model = "P") {
  // A length of 0 asks for the default, so callers pass 0 to see the country's own length and any
  // other value to see whether it survives.
  auto damper = Made<Damper>(model);
  damper->SetData({{"a", a}, {"b", b}, {"l", l}});
  return damper;
}

// A louvre damper 600 x 400 whose joint 0 has the flange type, its length l before the
// defaults.
std::unique_ptr<VRectLouvreDamper> Louvre(RectFlangedType type, double l = 0) {
  auto louvre = Made<VRectLouvreDamper>();
  // The flange type has to be set before SetData, because the defaults run there and may take the
  // length from joint 0's flange: in Denmark type 6 gives 150 and type 1 gives 115.
  VRectFlanged::Cast(louvre->joints[0u])->SetFlangeType(type);
  louvre->SetData({{"a", 600}, {"b", 400}, {"l", l}});
  return louvre;
}

std::unique_ptr<VRectDuctFlexConnection> Flex(const char* model = "P") {
  // The flange types are left as Made provides them, which is why the names expected below show
  // OTHER wherever a flange text is appended.
  auto flex = Made<VRectDuctFlexConnection>(model);
  flex->SetData({{"a", 600}, {"b", 400}, {"l", 150}});
  return flex;
}

TEST(RectInLineInCountry, DISABLED_DK) {
  EXPECT_EQ(SizedDamper(600, 400, 0)->length, 500) << "b + 100";
  EXPECT_EQ(SizedDamper(600, 400, 600)->length, 600) << "a longer length stays";
  auto damper = SizedDamper(600, 400, 0);
  EXPECT_TRUE(damper->GeometryOK());
  // With b 400 the shortest valid length is 400 + 100 = 500, so 499.9 lies just under the bound.
  damper->length = 499.9;
  EXPECT_FALSE(damper->GeometryOK());

  // In Denmark the louvre damper's length follows the flange type of joint 0, and validity demands
  // exactly that length: with type 6, 150 passes while 151 fails.
  auto louvre = Louvre(6);
  EXPECT_EQ(louvre->length, 150);
  EXPECT_TRUE(louvre->GeometryOK());
  louvre->length = 151;
  EXPECT_FALSE(louvre->GeometryOK()) << "only the flange's own length";
  // 115 is the right length for flange type 1, yet it is refused here because joint 0 still has
  // type 6.
  louvre->length = 115;
  EXPECT_FALSE(louvre->GeometryOK());
  auto plain = Louvre(1, 300);
  EXPECT_EQ(plain->length, 115) << "fixed, whatever was set";
  // The defaults run again after joint 1 gets type 6. If the rule read joint 1, the length would
  // change from 115 to 150.
  VRectFlanged::Cast(plain->joints[1u])->SetFlangeType(6);
  plain->SetDefaultData();
  EXPECT_EQ(plain->length, 115) << "joint 1's flange plays no part";
  EXPECT_EQ(plain->GetDimensionName(), "P-600-400-" + VRectFlanged::GetFlangeTypeAsString(1) + "-" +
                                           VRectFlanged::GetFlangeTypeAsString(6));

  EXPECT_EQ(Flex()->GetDimensionName(), "P-600-400-OTHER-OTHER");
  auto patterned = Made<VRectDamper>("DP");
  patterned->SetData({{"a", 600}, {"b", 400}, {"l", 0}});
  // The pattern belongs to product code DP, the model of this damper. Its parts are split by the
  // character \xA7: STR gives its text and STRID the value of the named parameter, so DP and a =
  // 600 make DP600. The hex escape ends before the S only because S is no hex digit; a following
  // digit or a letter from A to F would be read into it.
  patterned->SetProductCodePattern("DP", "STR(DP)\xA7STRID(a)");
  EXPECT_EQ(patterned->GetDimensionName(), "DP600-OTHER-OTHER");
}

TEST(RectInLineInCountry, DISABLED_SE) {
  auto damper = SizedDamper(600, 400, 0);
  // The same call gives 500 in Denmark; here the default is b itself, 400.
  EXPECT_EQ(damper->length, 400) << "b";
  EXPECT_EQ(damper->GetDimensionName(), "P 600 400 400");
  EXPECT_EQ(Louvre(1)->length, 410) << "b + 10";
  // The length 300 is kept although it is below the default of 400 + 10 = 410: here the default
  // replaces a length of 0, not one already set.
  EXPECT_EQ(Louvre(1, 300)->length, 300);
  EXPECT_EQ(Louvre(1)->GetDimensionName(), "P 600 400 " + VRectFlanged::GetFlangeTypeAsString(1)) << "no length";
  // The flexible connection does show its length, followed by a single flange text, unlike the
  // louvre damper above.
  EXPECT_EQ(Flex()->GetDimensionName(), "P 600 400 150 OTHER");
  auto patterned = Made<VRectDamper>("DP");
  patterned->SetData({{"a", 600}, {"b", 400}, {"l", 0}});
  patterned->SetProductCodePattern("DP", "STR(DP)\xA7STRID(a)");
  EXPECT_EQ(patterned->GetDimensionName(), "DP600 OTHER") << "joint 0's flange text alone";
}

TEST(RectInLineInCountry, DISABLED_DE) {
  // The limit is on a times b: 1000 x 500 = 500000 is too much, while 800 x 500 = 400000 lies on
  // the bound and passes.
  EXPECT_FALSE(SizedDamper(1000, 500, 0)->GeometryOK()) << "500000 mm²";
  EXPECT_TRUE(SizedDamper(800, 500, 0)->GeometryOK()) << "400000 mm² itself";
  EXPECT_TRUE(SizedDamper(800, 500, 0, "P")->GetDimensionName() == "P-800-500-500");
  // This section is the one refused for the plain damper above. The length is given as 185 so that
  // the length rule cannot be what decides the result.
  EXPECT_TRUE(SizedDamper<VRectLouvreDamper>(1000, 500, 185)->GeometryOK()) << "no section limit";
  auto louvre = SizedDamper<VRectLouvreDamper>(600, 400, 0);
  EXPECT_EQ(louvre->length, 185);
  // Defaults and validity are separate steps: the set length 300 survives SetData, and GeometryOK
  // then rejects it.
  auto set = SizedDamper<VRectLouvreDamper>(600, 400, 300);
  EXPECT_EQ(set->length, 300);
  EXPECT_FALSE(set->GeometryOK()) << "only 185";
  EXPECT_EQ(VRectLouvreDamper::GetLengthFromFlangeType(6), 185);

  // The flexible connection: the pattern's text gets both flange texts, the built one none.
  EXPECT_EQ(Flex()->GetDimensionName(), "P-600-400-150");
  auto patterned = Flex("FP");
  patterned->SetProductCodePattern("FP", "STR(FP)\xA7STRID(b)");
  EXPECT_EQ(patterned->GetDimensionName(), "FP400-OTHER-OTHER");
}

TEST(RectInLineInCountry, DISABLED_NO) {
  EXPECT_EQ(Flex()->GetDimensionName(), "P-600-400-150");
  // The default length is 400 + 10 = 410 and appears in the name, so the lengths by flange type
  // checked next do not supply the louvre damper's default here.
  EXPECT_EQ(Louvre(1)->GetDimensionName(), "P-600-400-410");
  EXPECT_EQ(VRectLouvreDamper::GetLengthFromFlangeType(4), 110);
  EXPECT_EQ(VRectLouvreDamper::GetLengthFromFlangeType(6), 150);
  EXPECT_EQ(VRectLouvreDamper::GetLengthFromFlangeType(7), 170);
  // Type 5 stands apart from the three types with lengths of their own above; it gives 115.
  EXPECT_EQ(VRectLouvreDamper::GetLengthFromFlangeType(5), 115);
  auto patterned = Flex("FP");
  patterned->SetProductCodePattern("FP", "STR(FP)\xA7STRID(b)");
  EXPECT_EQ(patterned->GetDimensionName(), "FP400") << "no flange text";
}

using RectInLine = rect_test::RectProducts;

TEST_F(RectInLine, EveryDamperIsSizedHeightFirstWithItsEndsPlaced) {
  // The list is filled inside a lambda called on the spot, since the elements of a braced
  // initializer list are const and a unique_ptr cannot be moved out of them. This also lets the
  // vector itself be const.
  const std::vector<std::unique_ptr<VRectDamper>> dampers = [] {
    std::vector<std::unique_ptr<VRectDamper>> all;
    // The constructors take height, width and length in that order, so 400 must come back as the
    // height and 600 as the width.
    all.push_back(std::make_unique<VRectDamper>(400, 600, 500));
    all.push_back(std::make_unique<VRectLouvreDamper>(400, 600, 500));
    all.push_back(std::make_unique<VRectFireDamper>(400, 600, 500));
    all.push_back(std::make_unique<VRectVAVDamper>(400, 600, 500));
    return all;
  }();
  for (const auto& damper : dampers) {
    const std::string name = damper->IsA()->GetName();
    EXPECT_EQ(damper->dimension.GetWidth(), 600) << name;
    EXPECT_EQ(damper->dimension.GetHeight(), 400) << name;
    EXPECT_EQ(damper->length, 500) << name;
    EXPECT_EQ(damper->CalcType(), 3) << name;
    EXPECT_TRUE(damper->IsInsertable()) << name;
    // GetLength answers 0 although the length field holds 500; code that needs a damper's size has
    // to read the field or the parameters.
    EXPECT_EQ(damper->GetLength(), 0) << name;
    // The argument 10 widens each side by twice its value, which adds 4 x 10 = 40 to the sum of
    // the sides: 2 x 1040 x 500 = 1040000.
    EXPECT_EQ(damper->Area(10), 2 * (600 + 400 + 40) * 500) << name;
    EXPECT_EQ(damper->MaxSideLength(), 600) << name;
    std::vector<double> params;
    damper->GetParams(params);
    EXPECT_EQ(params, (std::vector<double>{400, 600, 500})) << name;
    const auto* end = dynamic_cast<const MvRectJoint*>(std::as_const(damper->joints)[1u]);
    ASSERT_NE(end, nullptr) << name;
    // The piece is centred on its own origin, so joint 1 sits half the length along x: 500 / 2 =
    // 250.
    EXPECT_EQ(end->situation.origin, AcGePoint3d(250, 0, 0)) << name;
    EXPECT_EQ(end->dimension.GetWidth(), 600) << name;
    // No spectrum: the array stays as it was.
    MvSoundArray sound(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_FALSE(damper->GetNoise(sound)) << name;
    EXPECT_FALSE(damper->GetAtt(sound)) << name;
    EXPECT_EQ(sound.GetAt(0), 1) << name;
    EXPECT_EQ(sound.GetAt(7), 8) << name;
  }
}

TEST_F(RectInLine, AFireDamperKeepsItsLengthAndIsAlwaysValid) {
  // The length 0 that the other dampers replace by a default stays 0 here, and GeometryOK accepts
  // it.
  auto fire = SizedDamper<VRectFireDamper>(600, 400, 0);
  EXPECT_EQ(fire->length, 0);
  EXPECT_TRUE(fire->GeometryOK());
  EXPECT_FALSE(VRectDamper(400, 600, 500).Flip(nullptr)) << "only the fire damper turns";
}

// A fire damper between two straights, joint 0 to the first, joint 1 to the second.
struct FlipFixture : aerodux::test::FlipFixture<VRectFireDamper, VRectStraight> {
  // The base is named in full because inside this namespace the plain name FlipFixture means the
  // struct being defined. All three pieces share the section 400 by 600.
  FlipFixture()
      : aerodux::test::FlipFixture<VRectFireDamper, VRectStraight>(
            new VRectFireDamper(400, 600, 500), new VRectStraight(400, 600, 1000), new VRectStraight(400, 600, 1000)) {}
};

TEST_F(RectInLine, AFireDamperTurnsEndForEndAndWithATableSwapsItsConnections) {
  FlipFixture fixture;
  // The table is passed so that the connections are exchanged along with the turn; the checks
  // below mean nothing if the flip fails, hence the assertion.
  ASSERT_TRUE(fixture.damper->Flip(&fixture.table));
  EXPECT_EQ(fixture.damper->situation.xAxis, AcGeVector3d(0, -1, 0));
  EXPECT_EQ(fixture.damper->situation.yAxis, AcGeVector3d(0, 0, 1));
  EXPECT_EQ(fixture.damper->situation.origin, AcGePoint3d(5, 6, 7));
  // The neighbours have changed ends: joint 0 now leads to the piece after the damper and joint 1
  // to the one before it.
  EXPECT_EQ(fixture.At(0), fixture.after);
  EXPECT_EQ(fixture.At(1), fixture.before);
}

TEST_F(RectInLine, ADamperOfAnotherMakerKeepsItsStoredName) {
  auto damper = SizedDamper(600, 400, 500, "MP");
  damper->SetProductCodePattern("MP", "STR(MP)\xA7STRID(a)");
  damper->productSizeName = "STORED";
  // The pattern stays registered and the model still matches it, so the change of maker alone
  // makes the stored name win over the pattern's text.
  damper->maker = "OTHER";
  EXPECT_EQ(damper->GetDimensionName(), "STORED");
  damper->maker = "MERVIK";
  EXPECT_EQ(damper->GetDimensionName(), "MP600 OTHER") << "in Sweden, joint 0's flange text";
}

TEST_F(RectInLine, AConnectorTakesTheTablesLengthAndThicknessOnEveryDefaultRun) {
  auto connector = Made<VRectConnector>();
  EXPECT_EQ(connector->length, 0);
  EXPECT_EQ(connector->thickness, 0);
  // SetData stores 50 and 2 first and then runs the defaults, which overwrite both with 10 from
  // the table. A length or thickness given this way therefore does not last.
  connector->SetData({{"height", 400}, {"width", 600}, {"length", 50}, {"thickness", 2}});
  EXPECT_EQ(connector->length, 10);
  EXPECT_EQ(connector->thickness, 10);
  EXPECT_EQ(connector->GetLength(), 10);

  // The constructor runs no defaults, so 30 and 0 stay as given, and a thickness of 0 does not
  // make the connector invalid. A length of 0 does, as the next check shows.
  VRectConnector sized(400, 600, 30, 0);
  EXPECT_TRUE(sized.GeometryOK()) << "the thickness is not tested";
  EXPECT_FALSE(VRectConnector(400, 600, 0, 5).GeometryOK());
  EXPECT_TRUE(sized.IsInsertable());
  std::vector<double> params;
  sized.GetParams(params);
  EXPECT_EQ(params, (std::vector<double>{400, 600, 30, 0}));
  MvJointSizeMap sizes;
  // The connector offers no named sizes for its joints: the call returns false and leaves the map
  // empty.
  EXPECT_FALSE(sized.GetJointSizeMap(sizes));
  EXPECT_TRUE(sizes.empty());
  EXPECT_EQ(sized.Area(10), 0);
  EXPECT_EQ(sized.MaxSideLength(), 0);
  const auto* start = dynamic_cast<const MvRectJoint*>(std::as_const(sized.joints)[0u]);
  ASSERT_NE(start, nullptr);
  // The start lies half the length before the origin: -30 / 2 = -15.
  EXPECT_EQ(start->situation.origin, AcGePoint3d(-15, 0, 0)) << "the thickness does not enter the joints";
  sized.situation.origin = AcGePoint3d(1, 2, 3);
  EXPECT_EQ(sized.GetCenter(), AcGePoint3d(1, 2, 3));

  // Named by its product code alone, or by its pattern's text.
  sized.model = "CN";
  EXPECT_EQ(sized.GetDimensionName(), "CN");
  sized.SetProductCodePattern("CE", "STR()");
  // The model selects the pattern, so it is switched to each registered code before the name is
  // read.
  sized.model = "CE";
  EXPECT_EQ(sized.GetDimensionName(), "CE") << "an empty pattern text";
  sized.SetProductCodePattern("CP", "STR(CP)\xA7STRID(width)");
  sized.model = "CP";
  EXPECT_EQ(sized.GetDimensionName(), "CP600");
}

TEST_F(RectInLine, AFlexibleConnectionSizesBothEndsWidthFirst) {
  auto flex = Flex();
  MvJointSizeMap sizes;
  ASSERT_TRUE(flex->GetJointSizeMap(sizes));
  ASSERT_EQ(sizes.size(), 2u);
  // Each end maps to a pair of parameter names, the width's name before the height's. The
  // constructor further down takes the height first, so the two orders must not be mixed up.
  EXPECT_EQ(sizes[0].first, "a");
  EXPECT_EQ(sizes[0].second, "b");
  EXPECT_EQ(sizes[1].first, "a");
  EXPECT_EQ(flex->GetLength(), 150);
  // The perimeter is 2 x (600 + 400) and the length 150, which gives 300000.
  EXPECT_EQ(flex->Area(0), 2 * 1000 * 150);
  EXPECT_FALSE(flex->IsInsertable());
  std::vector<MvRectSide> sides;
  flex->GetLocalSides(sides);
  EXPECT_TRUE(sides.empty()) << "nothing is tapped into it";
  VRectDuctFlexConnection made(400, 600, 150);
  std::vector<double> params;
  made.GetParams(params);
  EXPECT_EQ(params, (std::vector<double>{400, 600, 150}));
  EXPECT_TRUE(made.GeometryOK());
}

// A surplus piece with frames 300 x 200, a middle part 280 x 180, length 1000 and the
// frame thickness given.
VRectSurplus Surplus(double thickness) { return VRectSurplus(300, 200, 280, 180, thickness, 1000); }

TEST_F(RectInLine, ASurplusPieceIsAtLeastThreeFramesLong) {
  VRectSurplus piece = Surplus(50);
  // The minimum is three times the frame thickness, 3 x 50 = 150. A shorter length is raised to
  // it, while 150 and 151 are taken as they are.
  piece.SetLength(100);
  EXPECT_EQ(piece.length, 150);
  piece.SetLength(150);
  EXPECT_EQ(piece.length, 150);
  piece.SetLength(151);
  EXPECT_EQ(piece.length, 151);
  EXPECT_EQ(piece.GetLength(), 0) << "read through its parameters only";
}

TEST_F(RectInLine, ASurplusPieceStretchesFromItsStartAndKeepsItsMinimum) {
  VRectSurplus piece = Surplus(5);
  const AcGePoint3d start(10, 20, 30);
  // The points are 10 apart, but the minimum is 3 x 5 = 15. The start stays put and the end moves
  // on along the same direction, from y 30 to 20 + 15 = 35.
  ASSERT_TRUE(piece.Stretch(start, AcGePoint3d(10, 30, 30)));
  EXPECT_EQ(piece.length, 15) << "moved out to three frames";
  EXPECT_TRUE(piece.StartPoint().isEqualTo(start));
  EXPECT_TRUE(piece.EndPoint().isEqualTo(AcGePoint3d(10, 35, 30)));

  const MvSituation before = piece.situation;
  // Points this close give no usable direction, so the call returns false and must leave placement
  // and length untouched; the copy taken before it is what they are compared with.
  EXPECT_FALSE(piece.Stretch(start, start + AcGeVector3d(5e-7, 0, 0)));
  EXPECT_EQ(piece.situation.origin, before.origin);
  EXPECT_EQ(piece.situation.xAxis, before.xAxis);
  EXPECT_EQ(piece.length, 15);

  const AcGePoint3d end(110, 20, 30);
  ASSERT_TRUE(piece.Stretch(start, end));
  EXPECT_EQ(piece.length, 100);
  EXPECT_TRUE(piece.StartPoint().isEqualTo(start));
  EXPECT_TRUE(piece.EndPoint().isEqualTo(end));
  std::vector<MvGrip> grips;
  piece.GetLocalGripPoints(grips);
  ASSERT_EQ(grips.size(), 3u);
  // Grips are in local coordinates measured from the start, not from the middle: for length 100
  // the first is the midpoint at 50 and the last the end at 100.
  EXPECT_EQ(grips[0].point, AcGePoint3d(50, 0, 0));
  EXPECT_EQ(grips[2].point, AcGePoint3d(100, 0, 0));
}

// The body is the middle part between two frames, three boxes along x: the frames of
// 300 by 200 from -49.9999 to 0.0001 and from 999.9999 to 1049.9999, the middle part of
// 280 by 180 from 0.0001 to 1000.0001, whatever body the context held before.
TEST_F(RectInLine, ASurplusPieceBuildsItsOwnBodyOfThreeBoxes) {
  VRectSurplus piece = Surplus(50);
  MvAcisModeler context;
  // The old box lies near x 5000. Had Draw added to it instead of replacing it, the largest x
  // below would be far beyond 1049.9999.
  context.GetBody() = AModeler::Body::box(AModeler::Point3d(5000, 0, 0), AModeler::Vector3d(1, 1, 1));
  ASSERT_TRUE(piece.Draw(&context));
  const AModeler::Body& body = context.GetBody();
  ASSERT_FALSE(body.isNull());
  const body_test::Extents extents = body_test::ExtentsOf(body);
  EXPECT_NEAR(extents.min.x, -49.9999, 1e-9);
  EXPECT_NEAR(extents.max.x, 1049.9999, 1e-9);
  // The middle part has 50400000 and the two frames 6000000. The middle part only touches the
  // first frame but runs 0.0002 into the second, and that overlap of 10.08 counts once in a united
  // body. The tolerance is about 0.056, tight enough to notice if it were counted twice.
  const double expected = 280.0 * 180 * 1000 + 2 * 300.0 * 200 * 50 - 280.0 * 180 * 0.0002;
  EXPECT_NEAR(body.volume(), expected, expected * 1e-9);
}

// The section follows the frames after the named parameters too, not only after a read.
TEST_F(RectInLine, ASurplusPiecesSectionFollowsItsFrames) {
  VRectSurplus piece = Surplus(50);
  EXPECT_EQ(piece.dimension.GetWidth(), 300);
  EXPECT_EQ(piece.dimension.GetHeight(), 200);
  // Heights are measured from the centre line, so a frame 200 high gives 100 above and -100 below.
  EXPECT_EQ(piece.GetLocalHeight(MvProduct::eTop), 100);
  EXPECT_EQ(piece.GetLocalHeight(MvProduct::eBottom), -100);
  EXPECT_EQ(piece.GetLocalHeight(MvProduct::eCenterLine), 0);
  // Only the first frame's width changes; the section must follow to 400 and keep its height of
  // 200.
  piece.SetData({{"width1", 400}});
  EXPECT_EQ(piece.GetDimension()->GetWidth(), 400);
  EXPECT_EQ(piece.GetDimension()->GetHeight(), 200);

  piece.productSizeName = "SURPLUS 400";
  piece.model = "P";
  EXPECT_EQ(piece.GetDimensionName(), "SURPLUS 400") << "the stored text, whatever the sizes";
  EXPECT_EQ(VRectSurplus().GetDimensionName(), "");
  EXPECT_TRUE(piece.IsStretchable());
  EXPECT_TRUE(piece.IsInsertable());
  EXPECT_TRUE(piece.GeometryOK());
  EXPECT_EQ(piece.joints.NumberOfHardJoints(), 0);
}

// The body's height answers the height queries, turned with the second axis; the circle
// is the system's section.
TEST_F(RectInLine, ACircularSilencerMeasuresItsBodyAndCarriesTheCircle) {
  VRectCircSilencer silencer(400, 800, 315, 900);
  struct Case {
    AcGeVector3d yAxis;
    double top;
  };
  // With the second axis along y, half the body's height answers: 400 / 2 = 200. Turned to z, half
  // the width does: 800 / 2 = 400.
  for (const Case& c : {Case{AcGeVector3d(0, 1, 0), 200}, Case{AcGeVector3d(0, 0, 1), 400}}) {
    silencer.situation = MvSituation(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), c.yAxis);
    EXPECT_EQ(silencer.GetLocalHeight(MvProduct::eTop), c.top);
    EXPECT_EQ(silencer.GetLocalHeight(MvProduct::eCenterLine), 0);
    EXPECT_EQ(silencer.GetLocalHeight(MvProduct::eBottom), -c.top);
  }
  // Two sections exist side by side: GetRDimension gives the rectangular body, GetDimension the
  // circle, whose width is the diameter 315.
  const MvRectDim body = silencer.GetRDimension();
  EXPECT_EQ(body.GetHeight(), 400);
  EXPECT_EQ(body.GetWidth(), 800);
  EXPECT_EQ(silencer.GetDiameter(), 315);
  EXPECT_EQ(silencer.GetDimension()->GetWidth(), 315);
  EXPECT_TRUE(silencer.GetDimension()->IsKindOf(MvObjectClass::Get("MvCircDim")));
  EXPECT_EQ(silencer.GetLength(), 900);
  EXPECT_EQ(silencer.CalcType(), 2);
  EXPECT_EQ(silencer.Area(10), 0);
  for (unsigned int index : {0u, 1u}) {
    const auto* end = dynamic_cast<const MvCircJoint*>(std::as_const(silencer.joints)[index]);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->GetClassName(), "VCircMale");
    EXPECT_EQ(end->dimension.GetWidth(), 315);
    // Both ends lie half the length from the origin, 900 / 2 = 450, on opposite sides.
    EXPECT_EQ(end->situation.origin, AcGePoint3d(index == 0 ? -450 : 450, 0, 0));
  }
  MvJointSizeMap sizes;
  ASSERT_TRUE(silencer.GetJointSizeMap(sizes));
  // A round end needs one size, so the second name of the pair is empty.
  EXPECT_EQ(sizes[0], std::make_pair(std::string("diameter"), std::string()));
  EXPECT_EQ(sizes[1], std::make_pair(std::string("diameter"), std::string()));
  // A silencer constructed without sizes still counts as valid, so GeometryOK cannot be used to
  // tell whether sizes have been set.
  VRectCircSilencer empty;
  EXPECT_TRUE(empty.GeometryOK());
  EXPECT_EQ(empty.Area(0), 0);
}

}  // namespace
