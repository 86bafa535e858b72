// The kit's rows of the rectangular tees, cross tees, radius tees, dovetails and
// Y-branches, and their cadhost step with a tap on a tee's back wall.
#include <numbers>
#include <string>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "products/kit/ProductKit.h"
#include "products/rectangular/VRectStraight.h"
#include "products/rectangular/VRectTee.h"
#include "support/ProductEntities.h"

namespace kit {
namespace {

constexpr double kRight = std::numbers::pi / 2;
// The place of the classes' bodies in the body dispatch.
constexpr int kRectBody = 32;
const AcGeVector3d kX(1, 0, 0), kY(0, 1, 0);
const std::vector<const char*> kThreeFlanged = {"VRectFlanged", "VRectFlanged", "VRectFlanged"};

// The joint size map from joint index 0 on, one pair of names a joint.
MvJointSizeMap Sizes(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  MvJointSizeMap sizes;
  int index = 0;
  for (const auto& [height, width] : pairs) sizes[index++] = {height, width};
  return sizes;
}

// The name a class's pattern "STR(code)§STRID(b)§STR(x)§STRID(second)" gives the
// sample, in "SE" and in "DK": the pattern's text alone, no flange text added.
std::vector<DimensionName> PatternNames(const char* model, const char* pattern, const char* expected) {
  return {{"SE", model, pattern, expected}, {"DK", model, pattern, expected}};
}

// A tee 400 high, 600 wide at the inlet and 500 at the outlet, branch 300 wide, n 225,
// l 750, m 250, r 100: the defaults of "SE" (s 25) change nothing, since m + d reaches
// b + r + s and every straight (125, 150, 125) holds its flange.
std::vector<Joint> TeeJoints(double n, double l, double m, double e) {
  const double a = 400, b = 600, d = 500, h = 300;
  return {{0, "VRectFlanged", a, AcGePoint3d(-h / 2 - n, 0, 0), -kX, kY, b},
          {1, "VRectFlanged", a, AcGePoint3d(0, b / 2 - d - m + e, 0), -kY, kX, h},
          {2, "VRectFlanged", a, AcGePoint3d(l - n - h / 2, (b - d) / 2 + e, 0), kX, -kY, d}};
}

// Older tee records of the tee above with n 250: before version 13 l holds the outlet
// part (200, read as 750), before 27 m is measured from the inlet's wall (100, read as
// 200), before 15 there is no r (0 kept), before 408 no e (the trailing 70 of the 407
// record is not read; the 408 record's moves the outlet and the branch end). The
// records from version 29 on file no hard joints: the tee keeps the three its class
// makes.
std::vector<OldRecord> OldTeeRecords() {
  const std::string head = DwgRectSection(400, 600) + DwgDoubles({300, 500, 250});
  const std::vector<double> noRadius = {600, 300, 500, 400, 250, 200, 200, 0};
  const std::vector<double> radius = {600, 300, 500, 400, 250, 200, 200, 80};
  return {{12, kThreeFlanged, head + DwgDoubles({200, 100}), noRadius, TeeJoints(250, 750, 200, 0)},
          {14, kThreeFlanged, head + DwgDoubles({750, 100}), noRadius, TeeJoints(250, 750, 200, 0)},
          {20, kThreeFlanged, head + DwgDoubles({750, 100, 80}), radius, TeeJoints(250, 750, 200, 0)},
          {27, kThreeFlanged, head + DwgDoubles({750, 200, 80}), radius, TeeJoints(250, 750, 200, 0)},
          {407, {}, head + DwgDoubles({750, 200, 80, 70}), radius, TeeJoints(250, 750, 200, 0)},
          {408, {}, head + DwgDoubles({750, 200, 80, 70}), radius, TeeJoints(250, 750, 200, 70)}};
}

Row TeeRow() {
  Row row{"VRectTee",
          "VRectSideProduct",
          nullptr,
          {"a", "b", "d", "h", "l", "m", "n", "r"},
          {{"a", 400}, {"b", 600}, {"d", 500}, {"h", 300}, {"n", 225}, {"l", 750}, {"m", 250}, {"r", 100}},
          {600, 300, 500, 400, 225, 225, 250, 100},
          true,
          Sizes({{"a", "b"}, {"a", "h"}, {"a", "d"}}),
          TeeJoints(225, 750, 250, 0),
          DwgRectSection(400, 600) + DwgDoubles({300, 500, 225, 750, 250, 100, 0}),
          kRectBody,
          OldTeeRecords()};
  row.dimensionNames = PatternNames("RT", "STR(RT)\xA7STRID(b)\xA7STR(x)\xA7STRID(d)", "RT600x500");
  row.fileItems = FileDoubles({400, 600, 300, 500, 225, 750, 250, 100, 0});
  return row;
}

// A cross tee 300 high: first branch 500 wide and 150 long, run 600 wide reaching 175
// beyond the branch, second branch 400 wide, 1000 between the branch ends.
Row CrossTeeRow() {
  Row row{"VRectXTee",
          "VRectSideProduct",
          nullptr,
          {"a", "b", "d", "h", "l", "m", "n"},
          {{"a", 300}, {"b", 500}, {"d", 400}, {"h", 600}, {"l", 1000}, {"m", 150}, {"n", 175}},
          {500, 300, 600, 1000},
          true,
          Sizes({{"a", "h"}, {"a", "b"}, {"a", "h"}, {"a", "d"}}),
          {{0, "VRectFlanged", 300, AcGePoint3d(-425, 0, 0), -kX, kY, 600},
           {1, "VRectFlanged", 300, AcGePoint3d(0, -450, 0), -kY, kX, 500},
           {2, "VRectFlanged", 300, AcGePoint3d(425, 0, 0), kX, -kY, 600},
           {3, "VRectFlanged", 300, AcGePoint3d(0, 550, 0), kY, kX, 400}},
          DwgRectSection(300, 500) + DwgDoubles({600, 400, 1000, 150, 175}),
          kRectBody};
  row.dimensionNames = PatternNames("RX", "STR(RX)\xA7STRID(b)\xA7STR(x)\xA7STRID(h)", "RX500x600");
  row.fileItems = FileDoubles({300, 500, 600, 400, 1000, 150, 175});
  return row;
}

// The inlet (0, -m - r - h/2, 0) and the branch ends (±(b/2 + r), 0, 0) of the radius
// tees and dovetails 300 high, 500 wide at the inlet, branches 250 wide, m 150, r 120;
// the outlet of a run 900 long, 400 wide, at x.
Joint CurvedInlet(int index) { return {index, "VRectFlanged", 300, AcGePoint3d(0, -395, 0), -kY, kX, 500}; }
Joint CurvedBranch(int index, double side) {
  return {index, "VRectFlanged", 300, AcGePoint3d(side * 370, 0, 0), kX * side, -kY * side, 250};
}
Joint CurvedOutlet(int index, double x) {
  return {index, "VRectFlanged", 300, AcGePoint3d(x, 505, 0), kY, kX, 400};
}

const MvObject::DataMap kCurvedRunSample = {{"a", 300}, {"b", 500}, {"d", 400}, {"h", 250},
                                            {"l", 900}, {"m", 150}, {"r", 120}};
const std::string kCurvedRunItems = DwgRectSection(300, 500) + DwgDoubles({250, 400, kRight, 120, 150, 900});
const std::string kCurvedRunFileItems = FileDoubles({300, 500, 250, 400, kRight, 120, 150, 900});

// The radius tee, or its sharp form: the outlet flush with the inlet at x = -b/2.
Row RadiusTeeRow(bool sharp) {
  Row row{sharp ? "VRectSharpRadiusTee" : "VRectRadiusTee",
          sharp ? "VRectRadiusTee" : "VRectSideProduct",
          nullptr,
          {"a", "b", "d", "h", "l", "m", "r"},
          kCurvedRunSample,
          {500, 300, 250, kRight, 120, 150},
          true,
          Sizes({{"a", "b"}, {"a", "h"}, {"a", "d"}}),
          {CurvedInlet(0), CurvedBranch(1, 1), CurvedOutlet(2, -50)},
          kCurvedRunItems,
          kRectBody};
  row.dimensionNames = PatternNames("RR", "STR(RR)\xA7STRID(b)\xA7STR(x)\xA7STRID(h)", "RR500x250");
  row.fileItems = kCurvedRunFileItems;
  return row;
}

Row DovetailRow(bool sharp) {
  Row row{sharp ? "VRectSharpDovetail" : "VRectDovetail",
          sharp ? "VRectDovetail" : "VRectSideProduct",
          nullptr,
          {"a", "b", "h", "m", "r"},
          {{"a", 300}, {"b", 500}, {"h", 250}, {"m", 150}, {"r", 120}},
          {500, 300, 250, kRight, 120, 150},
          true,
          Sizes({{"a", "h"}, {"a", "b"}, {"a", "h"}}),
          {CurvedBranch(0, -1), CurvedInlet(1), CurvedBranch(2, 1)},
          DwgRectSection(300, 500) + DwgDoubles({250, kRight, 120, 150}),
          kRectBody};
  row.dimensionNames = PatternNames("RV", "STR(RV)\xA7STRID(b)\xA7STR(x)\xA7STRID(h)", "RV500x250");
  row.fileItems = FileDoubles({300, 500, 250, kRight, 120, 150});
  return row;
}

// The dovetail cross: the through outlet centred on the inlet.
Row DovetailCrossRow() {
  Row row{"VRectDovetailX",
          "VRectSideProduct",
          nullptr,
          {"a", "b", "d", "h", "l", "m", "r"},
          kCurvedRunSample,
          {500, 300, 250, kRight, 120, 150},
          true,
          Sizes({{"a", "h"}, {"a", "b"}, {"a", "h"}, {"a", "d"}}),
          {CurvedBranch(0, -1), CurvedInlet(1), CurvedBranch(2, 1), CurvedOutlet(3, 0)},
          kCurvedRunItems,
          kRectBody};
  row.dimensionNames = PatternNames("RVX", "STR(RVX)\xA7STRID(b)\xA7STR(x)\xA7STRID(d)", "RVX500x400");
  row.fileItems = kCurvedRunFileItems;
  return row;
}

// A Y-branch 300 high and 600 wide, outlets 350 and 200 wide with a gap of 100, 700
// long, outlet 1's outer edge 40 beyond the inlet's: at y = 340.
Row YBranchRow() {
  const auto joints = [](double e, double d, double h) {
    const double edge = 300 + e;
    return std::vector<Joint>{{0, "VRectFlanged", 300, AcGePoint3d(0, 0, 0), -kX, kY, 600},
                              {1, "VRectFlanged", 300, AcGePoint3d(700, edge - d / 2, 0), kX, kY, d},
                              {2, "VRectFlanged", 300, AcGePoint3d(700, edge - d - 100 - h / 2, 0), kX, kY, h}};
  };
  // A version 407 record holds the outlet widths the other way round and no e: d 300
  // and h 500 read as d 500, h 300 and e = 500 + 100/2 - 600/2 = 250. It files no hard
  // joints: the Y-branch keeps the three its class makes.
  const OldRecord old{407, {}, DwgRectSection(300, 600) + DwgDoubles({300, 100, 500, 700}),
                      {600, 300, 500, 100, 300, 700}, joints(250, 500, 300)};
  Row row{"VRectYBranch",
          "VProduct",
          nullptr,
          {"a", "b", "d", "e", "h", "l", "m"},
          {{"a", 300}, {"b", 600}, {"d", 350}, {"h", 200}, {"l", 700}, {"m", 100}, {"e", 40}},
          {600, 300, 350, 100, 200, 700},
          true,
          Sizes({{"a", "b"}, {"a", "d"}, {"a", "h"}}),
          joints(40, 350, 200),
          DwgRectSection(300, 600) + DwgDoubles({350, 100, 200, 700, 40}),
          kRectBody,
          {old}};
  row.dimensionNames = PatternNames("RY", "STR(RY)\xA7STRID(b)\xA7STR(x)\xA7STRID(d)", "RY600x350");
  row.fileItems = FileDoubles({300, 600, 350, 100, 200, 700, 40});
  return row;
}

std::vector<Row> BranchRows() {
  return {TeeRow(),         CrossTeeRow(),     RadiusTeeRow(false), RadiusTeeRow(true),
          DovetailRow(false), DovetailRow(true), DovetailCrossRow(),  YBranchRow()};
}

INSTANTIATE_TEST_SUITE_P(RectangularBranches, ProductKit, ::testing::ValuesIn(BranchRows()), RowName);

TEST(RectangularBranchKitNames, InEveryCountry) {
  ExpectDimensionNamesInEveryCountry("RectangularBranchKitNamesIn", BranchRows());
}

TEST(RectangularBranchKitNamesIn, DISABLED_SE) { ExpectDimensionNames(BranchRows()); }
TEST(RectangularBranchKitNamesIn, DISABLED_DK) { ExpectDimensionNames(BranchRows()); }

// A tee like the row's at (0, 3000, 0) with a 200 x 300 branch duct on its back wall,
// connected there.
void AddTappedTee(AcDbDatabase& db) {
  auto* tee = new VRectTee(600, 300, 500, 400, 225, 750, 250);
  tee->situation.origin = AcGePoint3d(0, 3000, 0);
  auto* tap = new VRectStraight(200, 300, 500);
  // Joint 0 at (100, 3300, 0) on the back wall, facing into the tee (-y).
  tap->situation = MvSituation(AcGePoint3d(100, 3550, 0), kY, -kX);
  for (MvProduct* product : {static_cast<MvProduct*>(tee), static_cast<MvProduct*>(tap)})
    aerodux::test::AppendProduct(db, AsTheHostReadsIt(product));
  ASSERT_TRUE(tee->ConnectToSide(tap, 0));
  ASSERT_EQ(tee->joints.NumberOfSoftJoints(), 1);
}

TEST(RectangularBranchKitInCadhost, EveryRecordComesBackFromTheHost) {
  ExpectRecordsSurviveCadhost(BranchRows(), AddTappedTee);
}

}  // namespace
}  // namespace kit
