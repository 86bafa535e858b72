// The products that sit on a rectangular duct wall: branches, circular and flat-oval
// taps, end caps and hatches; their defaults, joints, flips, surfaces and texts, country
// rules in child processes, and each of them opened on a duct wall as the tee joiner
// places it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "arx/AcDbDwgByteFiler.h"
#include "filing/MvAcDwgFiler.h"
#include "joint/MvInsulation.h"
#include "joint/VCircOpening.h"
#include "product/VRectFlanged.h"
#include "joint/VRectOpening.h"
#include "object/MvBuildAllClasses.h"
#include "products/rectangular/RectTestFixture.h"
#include "products/rectangular/VRectBranch.h"
#include "products/rectangular/VRectCircTap.h"
#include "products/rectangular/VRectCleaningHatch.h"
#include "products/rectangular/VRectEndCap.h"
#include "products/rectangular/VRectFlatOvalBellmouthTap.h"
#include "products/rectangular/VRectFlatOvalTap.h"
#include "products/rectangular/VRectInspectionHatch.h"
#include "products/rectangular/VRectStraight.h"
#include "support/TestSupport.h"

namespace {

constexpr double kPi = std::numbers::pi;

// googletest skips tests with the DISABLED_ prefix in a normal run, so the rules below run only in
// the child process started for their country. The suite string has to equal the first argument of
// those TESTs, and each code listed here needs a DISABLED_ test of the same code.
TEST(RectWallCountry, RulesByCountry) {
  rect_test::ExpectRulesInCountries("RectWallInCountry", {"SE", "DK", "DE", "NO", "US"});
}

using rect_test::Made;

// SetData also runs the country's defaults, so the branch comes back with its derived sizes filled
// in: a 400 and d 200 alone give b 300 in Sweden. Made builds the class registry itself, which the
// country tests rely on because they are plain TESTs without the fixture.
std::unique_ptr<VRectBranch> Branch(const MvObject::DataMap& data, const char* model = "X") {
  auto branch = Made<VRectBranch>(model);
  branch->SetData(data);
  return branch;
}

// The branch sizes a 400, d 200, b 300, l 100.
std::unique_ptr<VRectBranch> SizedBranch(const char* model = "X") {
  // b exceeds d by 100 over a length of 100, so the slant of the widening is hypot(100, 100),
  // about 141.42. The area expectations below rest on these numbers.
  return Branch({{"a", 400}, {"d", 200}, {"b", 300}, {"l", 100}}, model);
}

// The two hatches have the same three sizes under different keys: a, d and l here, width, height
// and length in Inspection. Their texts can therefore be compared country by country.
std::unique_ptr<VRectCleaningHatch> Cleaning() {
  auto hatch = Made<VRectCleaningHatch>();
  hatch->SetData({{"a", 500}, {"d", 300}, {"l", 80}});
  return hatch;
}

std::unique_ptr<VRectInspectionHatch> Inspection() {
  auto hatch = Made<VRectInspectionHatch>();
  hatch->SetData({{"width", 500}, {"height", 300}, {"length", 80}});
  return hatch;
}

TEST(RectWallInCountry, DISABLED_SE) {
  auto branch = Branch({{"a", 400}, {"d", 200}});
  EXPECT_EQ(branch->openingWidth, 300) << "d + 100";
  EXPECT_EQ(branch->length, 100);
  // The same input gives 300 in the Danish test, where the rule overrides a given b.
  EXPECT_EQ(Branch({{"a", 400}, {"d", 200}, {"b", 250}})->openingWidth, 250) << "a set one stays";
  // Every side grown by t over the slant of the widening.
  auto sized = SizedBranch();
  // The difference isolates the share of t. With t = 10 each side gains 10 at both ends, so the
  // perimeter gains 2 · (20 + 20) = 80, and over the slant of 141.42 that makes about 11313.7.
  EXPECT_NEAR(sized->Area(10) - sized->Area(0), 2 * 40 * std::hypot(100.0, 100.0), 1e-6);
  // The order is code, a, d, length, flange text and b last. OTHER comes from flange type 0, which
  // Made selects before it constructs the product.
  EXPECT_EQ(sized->GetDimensionName(), "X 400 200 100 OTHER 300");
  EXPECT_EQ(Cleaning()->GetDimensionName(), "P 500 300");
  EXPECT_EQ(Inspection()->GetDimensionName(), "P 500 300 80");
}

TEST(RectWallInCountry, DISABLED_DK) {
  EXPECT_EQ(Branch({{"a", 400}, {"d", 200}, {"b", 250}})->openingWidth, 300) << "always d + 100";
  EXPECT_EQ(Cleaning()->GetDimensionName(), "P-500-300-T1");
  EXPECT_EQ(Inspection()->GetDimensionName(), "P-500-300") << "no length";
  // A code pattern: the cap's text gets joint 0's flange text; an empty text stays empty.
  auto cap = Made<VRectEndCap>("EC");
  cap->SetData({{"a", 400}, {"b", 200}});
  // \xA7 separates the parts of the pattern: STR gives its argument as text and STRID the value of
  // that size, here EC and 200. The hex escape ends at the S because S is no hexadecimal digit; a
  // part beginning with A to F or a digit would be read into the escape.
  cap->SetProductCodePattern("EC", "STR(EC)\xA7STRID(b)");
  EXPECT_EQ(cap->GetDimensionName(), "EC200-OTHER");
  cap->SetProductCodePattern("EMPTY", "STR()");
  // A pattern is stored under a product code, so the cap has to take that code before the empty
  // pattern applies to it.
  cap->model = "EMPTY";
  EXPECT_EQ(cap->GetDimensionName(), "");
}

TEST(RectWallInCountry, DISABLED_DE) {
  auto branch = SizedBranch();
  EXPECT_EQ(branch->Area(10), branch->Area(0)) << "t is not used";
  // The perimeter is 2 · (a + b) = 2 · (400 + 300) = 1400, taken over the slant of 141.42: about
  // 197990.
  EXPECT_NEAR(branch->Area(0), 2 * 700 * std::hypot(100.0, 100.0), 1e-6);
}

TEST(RectWallInCountry, DISABLED_NO) {
  EXPECT_EQ(SizedBranch()->GetDimensionName(), "X-400-200-100-OTHER-300");
  // A pattern's text gets joint 1's flange text alone; an empty one gives the built name.
  auto patterned = SizedBranch("XP");
  patterned->SetProductCodePattern("XP", "STR(XP)\xA7STRID(a)");
  EXPECT_EQ(patterned->GetDimensionName(), "XP400-OTHER");
  patterned->SetProductCodePattern("XE", "STR()");
  patterned->model = "XE";
  // For a branch an empty pattern text counts as none, so the name is built from the code and
  // sizes. The end cap below differs: it keeps the empty text.
  EXPECT_EQ(patterned->GetDimensionName(), "XE-400-200-100-OTHER-300");
  EXPECT_EQ(Inspection()->GetDimensionName(), "P-500-300-80");
  EXPECT_EQ(Cleaning()->GetDimensionName(), "P-500-300");
  // Outside Denmark and Sweden the cap's pattern text gets no flange text.
  auto cap = Made<VRectEndCap>("EC");
  cap->SetData({{"a", 400}, {"b", 200}});
  cap->SetProductCodePattern("EC", "STR(EC)\xA7STRID(b)");
  EXPECT_EQ(cap->GetDimensionName(), "EC200");
  cap->SetProductCodePattern("EN", "STR()");
  cap->model = "EN";
  EXPECT_EQ(cap->GetDimensionName(), "") << "an empty pattern text stays empty";
  // This code has no pattern, so the name is built from the code and both sides. It shows that the
  // empty text above came from the pattern.
  auto plain = Made<VRectEndCap>("E");
  plain->SetData({{"a", 400}, {"b", 200}});
  EXPECT_EQ(plain->GetDimensionName(), "E-400-200");
}

TEST(RectWallInCountry, DISABLED_US) {
  // The 45-degree taps of the catalogue, on every SetDefaultData.
  auto tap = Made<VRectCircTap>("AXCT45-200");
  // The given length, boot angle and right angle all contradict the catalogue, so the expectations
  // fail if any one of them survives.
  tap->SetData({{"diameter3", 200}, {"length3", 50}, {"bootAngle", 0.2}, {"angle", kPi / 2}});
  EXPECT_EQ(tap->angle, kPi / 4);
  // The length follows the diameter as D/2 + 2: 200 gives 102 here, and 100 gives 52 for the
  // insulated tap below.
  EXPECT_NEAR(tap->length, 102, 1e-9);
  EXPECT_EQ(tap->bootAngle, 0);
  // Setting a single value runs the defaults again, so the 70 is replaced by 102 at once.
  tap->SetData("length3", 70);
  EXPECT_NEAR(tap->length, 102, 1e-9);
  auto insulated = Made<VRectCircTap>("AXCTI45");
  insulated->SetData({{"diameter3", 100}, {"length3", 50}, {"angle", kPi / 2}});
  EXPECT_NEAR(insulated->length, 52, 1e-9);
  // A code outside the 45-degree taps keeps both the given angle and the given length.
  auto other = Made<VRectCircTap>("AXCT90");
  other->SetData({{"diameter3", 200}, {"length3", 50}, {"angle", kPi / 2}});
  EXPECT_EQ(other->angle, kPi / 2);
  EXPECT_EQ(other->length, 50);
}

using RectWall = rect_test::RectProducts;

// The flip swaps a and d and turns the y axis to match, so the branch covers the wall differently
// while its axis and origin stay.
TEST_F(RectWall, ABranchFlipsAQuarterTurnAboutItsAxisKeepingItsWidening) {
  auto branch = SizedBranch();
  branch->situation = MvSituation(AcGePoint3d(10, 20, 30), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0));
  const MvSituation before = branch->situation;
  EXPECT_TRUE(branch->Flip(nullptr));
  EXPECT_EQ(branch->dimension.GetWidth(), 200) << "a";
  EXPECT_EQ(branch->dimension.GetHeight(), 400) << "d";
  // b follows the new d: 400 + (300 - 200) = 500. Keeping the old 300 would turn the widening into
  // a narrowing.
  EXPECT_EQ(branch->openingWidth, 500) << "b - d kept";
  EXPECT_EQ(branch->situation.origin, before.origin);
  EXPECT_EQ(branch->situation.xAxis, before.xAxis);
  // With y = (1, 0, 0) and x = (0, 0, 1) the product is (0, -1, 0), a quarter turn about x. The
  // order of the factors decides the sense of the turn.
  EXPECT_EQ(branch->situation.yAxis, before.yAxis.crossProduct(before.xAxis));
  // Its centre is joint 0 on the duct wall.
  branch->UpdateJointStructure();
  EXPECT_EQ(branch->GetCenter(), branch->GetGlobalJointPosition(0));
  // Joint 0 lies half the length of 100 behind the origin along the local x axis, which points up
  // here: 30 - 50 = -20.
  EXPECT_EQ(branch->GetCenter(), AcGePoint3d(10, 20, -20));
  EXPECT_TRUE(branch->GeometryOK());
  // The longest side is that of the branch section, 400, although the opening is now 500 wide.
  EXPECT_EQ(branch->MaxSideLength(), 400);
  EXPECT_FALSE(VRectBranch(200, 400, 300, 0).GeometryOK());
}

// A tap of Ø200 reaching 100 at that angle, its joints placed.
VRectCircTap Tap(double angle) { return VRectCircTap(200, 100, VRectCircTap::Male, 0, angle); }

TEST_F(RectWall, ACircularTapsSpigotLeansFromTheWallNormal) {
  // The spigot points along (sin angle, cos angle, 0), so the angle is measured from the wall and
  // a right angle stands straight out. With L = 100 and D/2 = 100 the reach is 100 at exactly a
  // right angle and 200 at the other angles listed, a jump that the third case pins down.
  const struct {
    double angle;
    AcGePoint3d end;
    AcGeVector3d direction;
  } cases[] = {
      {kPi / 2, {100, 0, 0}, {1, 0, 0}},
      {kPi / 4, {200 * std::sqrt(0.5), 200 * std::sqrt(0.5), 0}, {std::sqrt(0.5), std::sqrt(0.5), 0}},
      // Just off a right angle the reach is L + D/2 already.
      {kPi / 2 - 1e-9, {200, 200 * std::cos(kPi / 2 - 1e-9), 0}, {1, std::cos(kPi / 2 - 1e-9), 0}},
      // Lying along the wall: finite, L + D/2 along +y.
      {0, {0, 200, 0}, {0, 1, 0}},
  };
  for (const auto& c : cases) {
    VRectCircTap tap = Tap(c.angle);
    const MvSituation spigot = tap.GetGlobalJointSituation(1);
    EXPECT_NEAR(spigot.origin.distanceTo(c.end), 0, 1e-9) << c.angle;
    EXPECT_NEAR((spigot.xAxis - c.direction).length(), 0, 1e-9) << c.angle;
    EXPECT_NEAR(spigot.yAxis.dotProduct(spigot.xAxis), 0, 1e-12) << c.angle;
    // The wall end stays at the origin at every angle, so a leaning tap still sits on the point
    // where it was placed.
    EXPECT_EQ(tap.GetGlobalJointPosition(0), AcGePoint3d(0, 0, 0));
  }
  VRectCircTap female(160, 50, VRectCircTap::Female, 0, kPi / 2);
  EXPECT_EQ(std::as_const(female.joints)[1u]->GetClassName(), "VCircFemale");
  EXPECT_EQ(female.Type(), VRectCircTap::Female);
  EXPECT_TRUE(female.GeometryOK());
  EXPECT_EQ(female.Area(0), 0);

  VRectCircTap flipped = Tap(kPi / 4);
  flipped.situation = MvSituation(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0));
  const MvSituation before = flipped.situation;
  EXPECT_TRUE(flipped.Flip(nullptr));
  // Each flip is a half turn about the tap's own x axis, so y reverses here and the second flip
  // restores the placement. A branch makes a quarter turn instead.
  EXPECT_EQ(flipped.situation.yAxis, AcGeVector3d(-1, 0, 0));
  EXPECT_TRUE(flipped.Flip(nullptr));
  EXPECT_EQ(flipped.situation.yAxis, before.yAxis);
  EXPECT_EQ(flipped.situation.xAxis, before.xAxis);
  EXPECT_EQ(flipped.situation.origin, before.origin);
}

TEST_F(RectWall, ACircularTapsAngleNearZeroBecomesARightAngleOnlyWithAProductCode) {
  // With a code 0.4 is replaced and 0.6 kept, so the limit lies between them. With an empty code
  // even 0 stays, which keeps the flat-lying tap possible.
  const struct {
    const char* model;
    double angle, expected;
  } cases[] = {{"P", 0.4, kPi / 2}, {"P", 0.6, 0.6}, {"P", 0, kPi / 2}, {"", 0.4, 0.4}, {"", 0, 0}};
  for (const auto& c : cases) {
    auto tap = Made<VRectCircTap>(c.model);
    tap->SetData({{"diameter3", 200}, {"length3", 100}, {"angle", c.angle}});
    EXPECT_EQ(tap->angle, c.expected) << c.model << " " << c.angle;
    EXPECT_EQ(tap->length, 100) << "no US tap";
  }
}

// A flat-oval tap of that class 500 wide, 200 high and 50 long, written with a lining of
// that thickness and read back by a new product.
template <class Tap>
std::unique_ptr<Tap> ReadWithLining(double lining) {
  // The allowance comes from reading a lined product, and setting data clears it again. The helper
  // therefore writes and reads real bytes instead of calling SetData on the result.
  Tap written;
  written.model = "X";
  // Set takes the height first and the width second, while the article text names the width first.
  written.dimension.Set(200, 500);
  written.length = 50;
  written.insulation = std::make_unique<MvInsulation>();
  written.insulation->AddSingleLayerSegment(lining, false, false);
  AcDbDwgByteFiler out(AcDb::kFileFiler, nullptr);
  MvAcDwgFiler writer(&out);
  written.OutFields(&writer);
  const std::string bytes = out.bytes();
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
  MvAcDwgFiler reader(&in);
  auto read = std::make_unique<Tap>();
  read->InFields(&reader);
  return read;
}

TEST_F(RectWall, AFlatOvalTapNamesItsClearSizeUntilItsDefaultsRunAgain) {
  auto plain = Made<VRectFlatOvalTap>("X");
  plain->SetData({{"height", 200}, {"width", 500}});
  // No length was given, so the default of this class fills it in; the bellmouth tap below has its
  // own.
  EXPECT_EQ(plain->length, 34.925);
  auto bellmouth = Made<VRectFlatOvalBellmouthTap>("X");
  bellmouth->SetData({{"height", 200}, {"width", 500}});
  EXPECT_EQ(bellmouth->length, 76.2);

  auto read = ReadWithLining<VRectFlatOvalBellmouthTap>(25);
  EXPECT_EQ(read->length, 50) << "a read length stays";
  // The lining takes its thickness on both sides of the section: 2 · 25 = 50.
  EXPECT_EQ(read->liningAllowance, 50);
  // The clear size is the full size less the allowance: 500 - 50 and 200 - 50.
  EXPECT_EQ(read->GetDimensionName(), "X 450x150");
  // The value itself does not change; the call matters because it runs the defaults, which drop
  // the allowance and bring the full size back into the text.
  read->SetData("length", 50);
  EXPECT_EQ(read->liningAllowance, 0);
  EXPECT_EQ(read->GetDimensionName(), "X 500x200");

  auto narrow = ReadWithLining<VRectFlatOvalTap>(100);
  // A lining of 100 gives an allowance of 200, equal to the height, so no clear height is left.
  // The 90 below gives 180 and leaves 20.
  narrow->dimension.Set(200, 400);
  EXPECT_FALSE(narrow->GeometryOK()) << "the height does not exceed the allowance";
  auto enough = ReadWithLining<VRectFlatOvalTap>(90);
  enough->dimension.Set(200, 400);
  EXPECT_TRUE(enough->GeometryOK());
  enough->length = 0;
  EXPECT_FALSE(enough->GeometryOK());

  // The ends lie exactly the length apart, joint 0 at -length/2.
  EXPECT_EQ(plain->GetGlobalJointPosition(0), AcGePoint3d(-34.925 / 2, 0, 0));
  EXPECT_EQ(plain->GetGlobalJointPosition(0).distanceTo(plain->GetGlobalJointPosition(1)), 34.925);
  EXPECT_FALSE(plain->Flip(nullptr));
  EXPECT_EQ(plain->GetDimension(), nullptr);
}

TEST_F(RectWall, AnEndCapsFaceLiesTheDepthBeyondItsJointAndTakesTaps) {
  VRectEndCap cap(200, 400, 10);
  const MvSituation joint = cap.GetGlobalJointSituation(0);
  // The cap's origin lies on its face, so the joint to the duct is at minus the depth and looks
  // back along -x.
  EXPECT_EQ(joint.origin, AcGePoint3d(-10, 0, 0));
  EXPECT_EQ(joint.xAxis, AcGeVector3d(-1, 0, 0));
  std::vector<MvRectSide> sides;
  cap.GetLocalSides(sides);
  ASSERT_EQ(sides.size(), 1u);
  EXPECT_EQ(sides[0].situation.origin, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(sides[0].situation.GetZVector().normal(), AcGeVector3d(1, 0, 0));
  EXPECT_EQ(sides[0].length, 400);
  EXPECT_EQ(sides[0].width, 200);
  EXPECT_EQ(cap.Area(0), 80000);
  // Each side grows by t at both ends: 210 · 410 = 86100, against 200 · 400 with t = 0.
  EXPECT_EQ(cap.Area(5), 86100);
  EXPECT_EQ(cap.MaxSideLength(), 400);
  EXPECT_TRUE(cap.GeometryOK());

  VRectEndCap deep(200, 400, 25);
  EXPECT_EQ(deep.depth, 25);
  // The constructor keeps the given depth, but running the defaults overwrites it.
  deep.SetDefaultData();
  EXPECT_EQ(deep.depth, 10) << "the table's depth";
  VRectEndCap flat(200, 400, 0);
  EXPECT_FALSE(flat.GeometryOK());
  EXPECT_FALSE(flat.Flip(nullptr));
}

TEST_F(RectWall, AHatchSeatsItsTurnedSectionOnTheWallHalfItsDepthBack) {
  VRectCleaningHatch hatch(300, 500);
  EXPECT_EQ(hatch.length, 80);
  std::vector<double> params;
  hatch.GetParams(params);
  EXPECT_EQ(params, (std::vector<double>{300, 500, 80}));
  const auto* seat = dynamic_cast<const MvRectJoint*>(std::as_const(hatch.joints)[0u]);
  ASSERT_NE(seat, nullptr);
  EXPECT_EQ(seat->GetClassName(), "VRectGrasp");
  // The constructor's 300 and 500 appear on the seat with 500 as height and 300 as width, the turn
  // that the test's name speaks of.
  EXPECT_EQ(seat->dimension.GetHeight(), 500);
  EXPECT_EQ(seat->dimension.GetWidth(), 300);
  EXPECT_EQ(seat->situation.origin, AcGePoint3d(-40, 0, 0));

  VRectInspectionHatch inspection(300, 500);
  inspection.situation = MvSituation(AcGePoint3d(100, 200, 300), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
  // The local x axis is the world's +y here, so half the length of 80 is taken from y: 200 - 40 =
  // 160.
  EXPECT_EQ(inspection.GetCenter(), AcGePoint3d(100, 160, 300)) << "P - 40 X";
  EXPECT_TRUE(inspection.GeometryOK());
  EXPECT_EQ(inspection.MaxSideLength(), 500);
  for (const char* zero : {"width", "height", "length"}) {
    // A fresh hatch for each key leaves one size at zero and the others valid, so a failure points
    // to the rule for that size.
    VRectInspectionHatch emptied(300, 500);
    emptied.SetData(zero, 0);
    EXPECT_FALSE(emptied.GeometryOK()) << zero;
  }
  EXPECT_FALSE(VRectCleaningHatch().GeometryOK()) << "no length until one is set";
}

// Places the product above the wall the way the tee joiner does, its local x axis along
// outward: joint 0 moved onto the point that the duct finds below it, then connected.
bool PlaceOnWall(VRectSideProduct& duct, MvProduct& product, const AcGePoint3d& above,
                 const AcGeVector3d& outward) {
  // perpVector gives some direction square to outward, so the roll about the axis is not chosen by
  // the caller. Tests using this helper should not expect a particular roll.
  product.situation = MvSituation(above, outward, outward.perpVector().normal());
  const MvSituation end = product.GetGlobalJointSituation(0);
  AcGePoint3d found;
  // The search starts at joint 0 and runs along its x axis, which points out of the product and so
  // towards the wall. Nothing is connected when it finds no point.
  if (!duct.GetPossibleConnPoint(end.origin, end.xAxis, product.joints[0u], found, false)) return false;
  // The product is only shifted, so the offset between its origin and joint 0 stays the same. The
  // joint has to be on the wall before the two are connected.
  product.situation.origin += found - end.origin;
  return duct.ConnectToSide(&product, 0);
}

// The index of the duct's one soft joint, or -1.
int SoftJointIndex(const MvProduct& duct) {
  // A connection to a wall adds a soft joint to the duct, while the duct's own ends are hard. The
  // first soft one found is returned, so callers keep to one tap per duct.
  for (const auto& [index, joint] : duct.joints.GetEntries()) {
    if (joint != nullptr && !joint->IsHard()) return index;
  }
  return -1;
}

TEST_F(RectWall, EachOpensAnOpeningOfItsWallEndOnADuctWall) {
  MvBuildAllClasses();
  std::unique_ptr<MvProduct> rectangular[] = {SizedBranch(), Cleaning()};
  auto flatOval = Made<VRectFlatOvalTap>();
  flatOval->SetData({{"height", 150}, {"width", 300}, {"length", 60}});
  for (MvProduct* product : {rectangular[0].get(), rectangular[1].get(), static_cast<MvProduct*>(flatOval.get())}) {
    // A new duct for each product starts without soft joints, so the index found and the count at
    // the end belong to this product alone.
    VRectStraight duct(400, 800, 1500);
    ASSERT_TRUE(PlaceOnWall(duct, *product, AcGePoint3d(100, 0, 600), AcGeVector3d(0, 0, 1)))
        << product->GetClassName();
    const int index = SoftJointIndex(duct);
    const auto* opening = VRectOpening::Cast(std::as_const(duct.joints)[static_cast<unsigned>(index)]);
    ASSERT_NE(opening, nullptr) << product->GetClassName();
    const auto* end = dynamic_cast<const MvRectJoint*>(std::as_const(product->joints)[0u]);
    // The opening is compared with the joint on the wall, not with the product's own section,
    // because a branch widens towards the wall and a hatch turns its section there.
    EXPECT_EQ(opening->dimension.GetHeight(), end->dimension.GetHeight()) << product->GetClassName();
    EXPECT_EQ(opening->dimension.GetWidth(), end->dimension.GetWidth()) << product->GetClassName();
    // The duct is 400 high about its axis, so its top wall lies at 200 and the product comes down
    // from 600.
    EXPECT_NEAR(opening->situation.origin.z, 200, 1e-9) << "on the top wall";
    EXPECT_EQ(product->connections.size(), 1);
    EXPECT_TRUE(duct.Disconnect(index));
    // The opening is removed once it has no partner, so the purge has to come after the
    // disconnect.
    duct.PurgeUnconnectedSoftJoints();
    EXPECT_EQ(duct.joints.NumberOfSoftJoints(), 0) << product->GetClassName();
  }

  VRectStraight duct(400, 800, 1500);
  VRectCircTap tap = Tap(kPi / 2);
  ASSERT_TRUE(PlaceOnWall(duct, tap, AcGePoint3d(-300, 100, 600), AcGeVector3d(0, 0, 1)));
  const auto* round = VCircOpening::Cast(std::as_const(duct.joints)[static_cast<unsigned>(SoftJointIndex(duct))]);
  ASSERT_NE(round, nullptr);
  EXPECT_EQ(round->dimension.GetWidth(), 200);

  // The face of an end cap takes a tap the same way.
  VRectEndCap cap(200, 400, 10);
  VRectCircTap onCap(100, 50, VRectCircTap::Male, 0, kPi / 2);
  ASSERT_TRUE(PlaceOnWall(cap, onCap, AcGePoint3d(300, 50, 0), AcGeVector3d(1, 0, 0)));
  // The cap's own joint is hard and is passed over by the search, so the index found is that of
  // the new opening.
  EXPECT_NE(VCircOpening::Cast(std::as_const(cap.joints)[static_cast<unsigned>(SoftJointIndex(cap))]), nullptr);
  // The tap started at x = 300 and was moved along the axis onto the face at x = 0, keeping its y
  // of 50.
  EXPECT_EQ(onCap.GetGlobalJointPosition(0), AcGePoint3d(0, 50, 0));
}

}  // namespace
