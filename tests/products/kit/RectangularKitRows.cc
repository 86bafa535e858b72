// The kit's rows of the rectangular product classes, and their cadhost step with taps.
#include <cmath>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "products/kit/ProductKit.h"
#include "products/rectangular/VPlenumChamber.h"
#include "products/rectangular/VRectSharpBend.h"
#include "products/rectangular/VRectStraight.h"
#include "support/ProductEntities.h"

namespace kit {
namespace {

const AcGeVector3d kBack(-1, 0, 0), kDown(0, -1, 0), kAhead(1, 0, 0), kUp(0, 1, 0);

MvJointSizeMap BothEnds(const char* first, const char* second) {
  MvJointSizeMap sizes;
  sizes[0] = {first, second};
  sizes[1] = {first, second};
  return sizes;
}

// The place of the classes' bodies in the body dispatch.
constexpr int kRectBody = 32;

// The name a class's pattern "STR(code)§STRID(first)§STR(x)§STRID(second)" gives the
// sample, in "SE" and in "DK": the pattern's text alone, no flange text added.
std::vector<DimensionName> PatternNames(const char* model, const char* pattern, const char* expected) {
  return {{"SE", model, pattern, expected}, {"DK", model, pattern, expected}};
}

// A bend's joints: joint 0 of width b at the origin facing along u, joint 1 of width d
// at (d/2, 0, 0) facing -y; both of height a.
std::vector<Joint> BendJoints(double a, double b, double d, const AcGePoint3d& origin0, double angle) {
  const AcGeVector3d u(-std::sin(angle), std::cos(angle), 0), n(-std::cos(angle), -std::sin(angle), 0);
  return {{0, "VRectFlanged", a, origin0, u, n, b}, {1, "VRectFlanged", a, AcGePoint3d(d / 2, 0, 0), kDown, kBack, d}};
}

// Version 12 and 13 records of a bend 200 high and 400 wide at both ends, length 300, e
// 50, at a right angle; version 13 adds r 80 and f 60. A version 12 record takes the
// radius 100 (the table's default without a table) and its legs from the tangent length
// t = (b/2 + r) · tan(angle/2), or (b/2) · tan(angle/2) for the sharp bend: f = 300 - t,
// e = 300 + 50 - t; either way joint 0 lies at (-100, 350, 0).
std::vector<OldRecord> OldBendRecords(bool sharp) {
  const double right = std::acos(-1.0) / 2;
  const std::string head = DwgRectSection(200, 400) + DwgDoubles({400, 300, 50, right});
  const double t = (200 + (sharp ? 0 : 100)) * std::tan(right / 2);
  const double f = 300 - t, e = 300 + 50 - t;
  std::vector<double> old = {200, 400, 400, t, e, right, 100, f};
  std::vector<double> filed = {200, 400, 400, 300, 50, right, 80, 60};
  if (sharp) {
    old = {200, 400, 400, t + f, e - f, right, 100, f, 0, 0};
    filed = {200, 400, 400, 300 + 60, 50 - 60, right, 80, 60, 0, 0};
  }
  const std::vector<const char*> ends = {"VRectFlanged", "VRectFlanged"};
  // Filed legs: joint 0 at (b/2, 300 + 50, 0) + (300 + 60) · u.
  const AcGePoint3d filed0(200 - 360, 350, 0);
  return {{12, ends, head, old, BendJoints(200, 400, 400, AcGePoint3d(-100, 350, 0), right)},
          {13, ends, head + DwgDoubles({80, 60}), filed, BendJoints(200, 400, 400, filed0, right)}};
}

// A bend of height 200, widths 400 and 300, legs e 150 and f 120, radius 110, turned by
// 1.2 rad; the sample's defaults (in "SE", without a table) change nothing but the
// tangent length, (b/2 + r) · tan(angle/2) for the bend, (b/2) · tan(angle/2) for the
// sharp bend.
Row BendRow(bool sharp) {
  const double angle = 1.2, a = 200, b = 400, d = 300, e = 150, f = 120, r = 110;
  const double tangent = (b / 2 + (sharp ? 0 : r)) * std::tan(angle / 2);
  const AcGeVector3d u(-std::sin(angle), std::cos(angle), 0);
  MvJointSizeMap sizes;
  sizes[0] = {"a", "b"};
  sizes[1] = {"a", "d"};
  Row row{sharp ? "VRectSharpBend" : "VRectBend",
          sharp ? "VRectBend" : "VRectSideProduct",
          nullptr,
          {"a", "angle", "b", "d", "e", "f", "r"},
          {{"a", a}, {"b", b}, {"d", d}, {"e", e}, {"f", f}, {"angle", angle}, {"r", r}},
          {a, b, d, tangent, e, angle, r, f},
          true,
          sizes,
          BendJoints(a, b, d, AcGePoint3d(b / 2, tangent + e, 0) + u * (tangent + f), angle),
          DwgRectSection(a, b) + DwgDoubles({d, tangent, e, angle, r, f}),
          kRectBody,
          OldBendRecords(sharp)};
  // The sharp bend's parameters: length + f, e - f, and the two SetDIN legs (0: no
  // value constructor ran).
  if (sharp) row.params = {a, b, d, tangent + f, e - f, angle, r, f, 0, 0};
  row.dimensionNames = PatternNames("RB", "STR(RB)\xA7STRID(b)\xA7STR(x)\xA7STRID(d)", "RB400x300");
  row.fileItems = FileDoubles({a, b, d, tangent, e, angle, r, f});
  return row;
}

// An S-bend's joints for height b, width a, outlet height d, offset e and length l.
std::vector<Joint> SBendJoints(double b, double a, double d, double e, double l) {
  return {{0, "VRectFlanged", b, AcGePoint3d(-l / 2, 0, -e / 2), kBack, kDown, a},
          {1, "VRectFlanged", d, AcGePoint3d(l / 2, 0, (b + e - d) / 2), kAhead, kUp, a}};
}

// Older S-bend records, 200 high and 400 wide, offset 100 over 600, straights 40 (0 in
// the last, read as 30): before version 16 the offset is filed with the other sign,
// before 400 there is no outlet height (it is the inlet's), before 13 no second width.
// No hard joints are filed: the S-bend keeps the two its class makes.
std::vector<OldRecord> OldSBendRecords() {
  const std::string section = DwgRectSection(200, 400);
  const std::string run = DwgDoubles({100, 600, 40, 40});
  return {{12, {}, section + run, {200, 400, -100, 600, 40, 40, 200}, SBendJoints(200, 400, 200, -100, 600)},
          {15, {}, section + run + DwgDoubles({350}), {200, 400, -100, 600, 40, 40, 200},
           SBendJoints(200, 400, 200, -100, 600)},
          {16, {}, section + run + DwgDoubles({350}), {200, 400, 100, 600, 40, 40, 200},
           SBendJoints(200, 400, 200, 100, 600)},
          {399, {}, section + run + DwgDoubles({350}), {200, 400, 100, 600, 40, 40, 200},
           SBendJoints(200, 400, 200, 100, 600)},
          {400, {}, section + DwgDoubles({150, 100, 600, 0, 0, 350}), {200, 400, 100, 600, 30, 30, 150},
           SBendJoints(200, 400, 150, 100, 600)}};
}

// An S-bend 200 high and 400 wide, offset 100 over 600; in "SE" the outlet takes the
// inlet's height (the sample's 150 is replaced) and the straights are 30. The second
// width is never set by name.
Row SBendRow() {
  Row row{"VRectSBend",
          "VProduct",
          nullptr,
          {"a", "b", "d", "e", "l"},
          {{"a", 400}, {"b", 200}, {"d", 150}, {"e", 100}, {"l", 600}},
          {200, 400, 100, 600, 30, 30, 200},
          true,
          BothEnds("b", "a"),
          SBendJoints(200, 400, 200, 100, 600),
          DwgRectSection(200, 400) + DwgDoubles({200, 100, 600, 30, 30, 0}),
          kRectBody,
          OldSBendRecords()};
  row.dimensionNames = PatternNames("RS", "STR(RS)\xA7STRID(a)\xA7STR(x)\xA7STRID(e)", "RS400x100");
  row.fileItems = FileDoubles({200, 400, 200, 100, 600, 30, 30, 0});
  row.unitDefaults = true;  // its straights are 30 mm in the user's unit
  return row;
}

// A stepped offset 200 high and 400 wide, shifted by 150 over 800.
Row DoubleRow() {
  const AcGeVector3d across(1, 0, 0);
  Row row{"VRectDouble",
          "VRectSideProduct",
          nullptr,
          {"a", "b", "l", "m"},
          {{"a", 200}, {"b", 400}, {"l", 800}, {"m", 150}},
          {400, 200, 800, 150},
          true,
          BothEnds("a", "b"),
          {{0, "VRectFlanged", 200, AcGePoint3d(0, -400, 0), kDown, across, 400},
           {1, "VRectFlanged", 200, AcGePoint3d(-150, 400, 0), kUp, across, 400}},
          DwgRectSection(200, 400) + DwgDoubles({800, 150}),
          kRectBody};
  row.dimensionNames = PatternNames("RD", "STR(RD)\xA7STRID(b)\xA7STR(x)\xA7STRID(m)", "RD400x150");
  row.fileItems = FileDoubles({200, 400, 800, 150});
  return row;
}

std::vector<Row> RectangularRows() {
  Row side{"VRectSideProduct", "VProduct", nullptr, {}, {}, {}, false, {}, {}, ""};
  side.abstract = true;
  Row straight{"VRectStraight",
               "VRectSideProduct",
               nullptr,
               {"a", "b", "l"},
               {{"a", 800}, {"b", 400}, {"l", 1500}},
               {400, 800, 1500},
               true,
               BothEnds("b", "a"),
               SectionStraightEnds("VRectFlanged", 400, 800, 750),
               DwgRectSection(400, 800) + DwgDoubles({1500})};
  straight.fileItems = FileDoubles({400, 800, 1500});
  Row chamber{"VPlenumChamber",
              "VRectSideProduct",
              nullptr,
              {"a", "b", "l"},
              {{"a", 600}, {"b", 400}, {"l", 1000}},
              {400, 600, 1000},
              true,
              BothEnds("a", "b"),
              SectionStraightEnds("VUnconnectableRectJoint", 400, 600, 500),
              DwgRectSection(400, 600) + DwgDoubles({1000})};
  chamber.fileItems = FileDoubles({400, 600, 1000});
  Row box{"VRectBox",
          "VRectSideProduct",
          nullptr,
          {"a", "b", "l"},
          {{"a", 1000}, {"b", 500}, {"l", 2000}},
          {500, 1000, 2000},
          false,
          {},
          {},
          DwgDoubles({1000, 500, 2000})};
  box.fileItems = FileDoubles({1000, 500, 2000});
  return {side, straight, chamber, box, BendRow(false), BendRow(true), SBendRow(), DoubleRow()};
}

INSTANTIATE_TEST_SUITE_P(Rectangular, ProductKit, ::testing::ValuesIn(RectangularRows()), RowName);

TEST(RectangularKitNames, InEveryCountry) {
  ExpectDimensionNamesInEveryCountry("RectangularKitNamesIn", RectangularRows());
}

TEST(RectangularKitNamesIn, DISABLED_SE) { ExpectDimensionNames(RectangularRows()); }
TEST(RectangularKitNamesIn, DISABLED_DK) { ExpectDimensionNames(RectangularRows()); }

// A branch duct of 200 x 300 whose joint 0 sits at the point, facing along inward.
VRectStraight* Branch(const AcGePoint3d& at, const AcGeVector3d& inward) {
  auto* branch = new VRectStraight(200, 300, 500);
  const AcGeVector3d out = -inward.normal();
  branch->situation = MvSituation(at + out * 250, out, out.perpVector().normal());
  AsTheHostReadsIt(branch);
  return branch;
}

// A straight with two taps on its top wall, a chamber with a tap on its far end face and
// a right-angled sharp bend (b = d = 400, e = f = 100, a 200) with a tap on the top of
// its joint 0 leg, each tap connected.
void AddTappedProducts(AcDbDatabase& db) {
  auto* duct = new VRectStraight(400, 800, 1500);
  auto* chamber = new VPlenumChamber(400, 600, 1000);
  chamber->situation.origin = AcGePoint3d(5000, 0, 0);
  auto* bend = new VRectSharpBend(200, 400, 400, 200, 100, std::acos(-1.0) / 2, 0, 100);
  bend->situation.origin = AcGePoint3d(0, 5000, 0);
  VRectStraight* taps[] = {Branch(AcGePoint3d(-300, 0, 200), AcGeVector3d(0, 0, -1)),
                           Branch(AcGePoint3d(300, 0, 200), AcGeVector3d(0, 0, -1)),
                           Branch(AcGePoint3d(5500, 0, 0), AcGeVector3d(-1, 0, 0)),
                           Branch(AcGePoint3d(100, 5300, 100), AcGeVector3d(0, 0, -1))};
  for (MvProduct* product :
       {static_cast<MvProduct*>(duct), static_cast<MvProduct*>(chamber), static_cast<MvProduct*>(bend)})
    aerodux::test::AppendProduct(db, AsTheHostReadsIt(product));
  for (VRectStraight* tap : taps) aerodux::test::AppendProduct(db, tap);
  ASSERT_TRUE(duct->ConnectToSide(taps[0], 0));
  ASSERT_TRUE(duct->ConnectToSide(taps[1], 0));
  ASSERT_TRUE(chamber->ConnectToSide(taps[2], 0));
  ASSERT_TRUE(bend->ConnectToSide(taps[3], 0));
  ASSERT_EQ(duct->joints.NumberOfSoftJoints(), 2);
  ASSERT_EQ(chamber->joints.NumberOfSoftJoints(), 1);
  ASSERT_EQ(bend->joints.NumberOfSoftJoints(), 1);
}

TEST(RectangularKitInCadhost, EveryRecordComesBackFromTheHost) {
  ExpectRecordsSurviveCadhost(RectangularRows(), AddTappedProducts);
}

}  // namespace
}  // namespace kit
