// The kit's rows of the flat-oval product classes, and their cadhost step with taps.
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "joint/VCircGrasp.h"
#include "products/flatoval/VFlatOvalStraight.h"
#include "products/kit/ProductKit.h"
#include "products/rectangular/VRectStraight.h"
#include "support/ProductEntities.h"

namespace kit {
namespace {

const AcGeVector3d kBack(-1, 0, 0), kDown(0, -1, 0), kAhead(1, 0, 0);

MvJointSizeMap BothEnds() {
  MvJointSizeMap sizes;
  sizes[0] = {"height", "width"};
  sizes[1] = {"height", "width"};
  return sizes;
}

// The places of the classes' bodies in the body dispatch.
constexpr int kStraightBody = 34;
constexpr int kFittingBody = 35;

// The class's own name (an empty pattern) in "SE" and "DK", and the text of a pattern
// of the code FO (that of a 600 x 300 section unless the row says otherwise).
std::vector<DimensionName> Names(const char* se, const char* dk, const char* patterned = "FO600/300") {
  return {{"SE", "P", "", se},
          {"DK", "P", "", dk},
          {"SE", "FO", "STR(FO)\xA7STRID(width)\xA7STR(/)\xA7STRID(height)", patterned}};
}

// A straight 600 wide, 300 high and 3000 long.
Row StraightRow() {
  Row row{"VFlatOvalStraight",
          "VRectSideProduct",
          nullptr,
          {"height", "length", "width"},
          {{"height", 300}, {"width", 600}, {"length", 3000}},
          {300, 600, 3000},
          true,
          BothEnds(),
          SectionStraightEnds("VFlatOvalFemale", 300, 600, 1500),
          DwgRectSection(300, 600) + DwgDoubles({3000}),
          kStraightBody};
  row.dimensionNames = Names("P 600x300 N N-3000", "P 600x300-N-N-3000");
  row.fileItems = FileDoubles({300, 600, 3000});
  row.lining = Lining{"P", "P 550x250 N N-3000", "P 600x300 N N-3000"};
  row.flangeMove = 0.0;  // breakable
  return row;
}

// A connector of 600 x 300 whose length and thickness by name take the connector
// values of the table's defaults: 10 and 10.
Row CouplingRow(const char* className, const char* kind, double length, int body) {
  Row row{className,
          "VProduct",
          nullptr,
          {"height", "length", "thickness", "width"},
          {{"height", 300}, {"width", 600}, {"length", 100}, {"thickness", 7}},
          {300, 600, length, 10},
          true,
          BothEnds(),
          SectionStraightEnds(kind, 300, 600, length / 2),
          DwgRectSection(300, 600) + DwgDoubles({length, 10}),
          body};
  row.dimensionNames = Names("P 600x300", "P 600x300");
  row.fileItems = FileDoubles({300, 600, length, 10});
  row.lining = Lining{"P", "P 550x250", "P 600x300"};
  row.flangeMove = 82.55;
  return row;
}

// An end cap of 600 x 300 whose length by name takes the connector length, 10.
Row EndCapRow() {
  Row row{"VFlatOvalEndCap",
          "VProduct",
          nullptr,
          {"height", "length", "width"},
          {{"height", 300}, {"width", 600}, {"length", 100}},
          {300, 600, 10},
          false,
          {},
          {{0, "VFlatOvalMale", 300, AcGePoint3d(-10, 0, 0), kBack, kDown, 600}},
          DwgRectSection(300, 600) + DwgDoubles({10}),
          kStraightBody};
  row.dimensionNames = Names("P 600x300", "P 600x300");
  row.fileItems = FileDoubles({300, 600, 10});
  row.lining = Lining{"P", "P 550x250", "P 600x300"};
  row.flangeMove = 82.55;
  return row;
}

constexpr double kRightAngle = std::numbers::pi / 2;
const AcGeVector3d kUp(0, 0, 1), kBelow(0, 0, -1), kLeft(-1, 0, 0), kRight(0, 1, 0);

// A bend of 500 x 300 at a right angle whose length by name gives way to the class's
// rule: joint 1 at (s/2, 0, 0) facing -y, joint 0 the length along -x from the cross
// point (s/2, length, 0), s the width, or the height the easy way.
// The names: in "SE", in "DK", and lined in "SE".
struct BendNames {
  const char* se;
  const char* dk;
  const char* lined;
};
const BendNames kAngledNames{"P90\xB0 500x300 N", "P90\xB0 500x300-N", "P90\xB0 450x250 N"};
const BendNames kSharpNames{"P 500x300 N", "P 500x300-N", "P 450x250 N"};
// The legs of a radius of that many times the size, at a right angle, as the rule
// computes them (tan(pi/4) falls a little short of 1).
double RightAngleLeg(double radiusFactor, double size) { return radiusFactor * size * std::tan(kRightAngle / 2); }

Row BendRow(const char* className, const char* parent, double length, bool easyWay, const BendNames& names) {
  const double half = (easyWay ? 300 : 500) / 2.0;
  const AcGeVector3d across0 = easyWay ? kUp : kDown;
  const AcGeVector3d across1 = easyWay ? kBelow : kBack;
  Row row{className,
          parent,
          nullptr,
          {"angle", "height", "length", "width"},
          {{"height", 300}, {"width", 500}, {"length", 100}, {"angle", kRightAngle}},
          {300, 500, length, kRightAngle},
          true,
          BothEnds(),
          {{0, "VFlatOvalMale", 300, AcGePoint3d(half - length, length, 0), kBack, across0, 500},
           {1, "VFlatOvalMale", 300, AcGePoint3d(half, 0, 0), kDown, across1, 500}},
          DwgRectSection(300, 500) + DwgDoubles({length, kRightAngle}),
          kFittingBody};
  row.dimensionNames = Names(names.se, names.dk, "FO500/300");
  row.fileItems = FileDoubles({300, 500, length, kRightAngle});
  row.lining = Lining{"P", names.lined, names.se};
  row.flangeMove = 82.55;
  return row;
}

// An S-bend of 500 x 300, 1000 long and offset 200; it consults no pattern.
Row SBendRow(const char* className, const char* parent, bool easyWay) {
  const AcGeVector3d across = easyWay ? kUp : kRight;
  Row row{className,
          parent,
          nullptr,
          {"height", "length", "offset", "width"},
          {{"height", 300}, {"width", 500}, {"length", 1000}, {"offset", 200}},
          {300, 500, 1000, 200},
          true,
          BothEnds(),
          {{0, "VFlatOvalMale", 300, AcGePoint3d(-500, -100, 0), kBack, across, 500},
           {1, "VFlatOvalMale", 300, AcGePoint3d(500, 100, 0), kAhead, -across, 500}},
          DwgRectSection(300, 500) + DwgDoubles({1000, 200}),
          kFittingBody};
  row.dimensionNames = Names("P 500x300 N-200-1000", "P 500x300-N-200-1000", "FO 500x300 N-200-1000");
  row.fileItems = FileDoubles({300, 500, 1000, 200});
  row.lining = Lining{"P", "P 450x250 N-200-1000", "P 500x300 N-200-1000"};
  row.flangeMove = 82.55;
  return row;
}

std::vector<Row> FlatOvalRows() {
  Row fitting = CouplingRow("VFlatOvalFittingConnector", "VFlatOvalFemale", 115.125, kFittingBody);
  fitting.unitDefaults = true;  // its length is 115.125 mm in the user's unit
  return {StraightRow(),
          CouplingRow("VFlatOvalConnector", "VFlatOvalMale", 10, kFittingBody),
          fitting,
          EndCapRow(),
          BendRow("VFlatOvalBend", "VProduct", RightAngleLeg(1.5, 500), false, kAngledNames),
          BendRow("VFlatOvalEasyBend", "VFlatOvalBend", RightAngleLeg(1.5, 300), true, kAngledNames),
          BendRow("VFlatOvalShortBend", "VFlatOvalBend", RightAngleLeg(1, 500), false, kAngledNames),
          BendRow("VFlatOvalShortEasyBend", "VFlatOvalShortBend", RightAngleLeg(1, 300), true, kAngledNames),
          BendRow("VFlatOvalSharpBend", "VFlatOvalBend", 300.8, false, kSharpNames),
          BendRow("VFlatOvalSharpEasyBend", "VFlatOvalSharpBend", 200.8, true, kSharpNames),
          SBendRow("VFlatOvalSBend", "VProduct", false),
          SBendRow("VFlatOvalSEasyBend", "VFlatOvalSBend", true)};
}

INSTANTIATE_TEST_SUITE_P(FlatOval, ProductKit, ::testing::ValuesIn(FlatOvalRows()), RowName);

TEST(FlatOvalKitNames, InEveryCountry) { ExpectDimensionNamesInEveryCountry("FlatOvalKitNamesIn", FlatOvalRows()); }

TEST(FlatOvalKitNamesIn, DISABLED_SE) { ExpectDimensionNames(FlatOvalRows()); }
TEST(FlatOvalKitNamesIn, DISABLED_DK) { ExpectDimensionNames(FlatOvalRows()); }

// A straight 600 x 300 x 3000 with a curved tap of 100 on its +y half-round side and a
// rectangular branch 200 x 300 connected to the flat part of its upper side.
void AddTappedStraight(AcDbDatabase& db) {
  auto* duct = new VFlatOvalStraight(300, 600, 3000);
  duct->situation.origin = AcGePoint3d(0, 8000, 0);
  VCircGrasp grasp;
  grasp.dimension.Set(100);
  grasp.situation = MvSituation(AcGePoint3d(500, 8000 + 225, 0), kDown, kAhead);
  int curved = -1;
  ASSERT_TRUE(duct->MakeOpeningJoint(&grasp, curved));
  auto* branch = new VRectStraight(200, 300, 500);
  branch->situation = MvSituation(AcGePoint3d(-500, 8000, 150 + 250), AcGeVector3d(0, 0, 1), kAhead);
  aerodux::test::AppendProduct(db, AsTheHostReadsIt(duct));
  aerodux::test::AppendProduct(db, AsTheHostReadsIt(branch));
  ASSERT_TRUE(duct->ConnectToSide(branch, 0));
  ASSERT_EQ(duct->joints.NumberOfSoftJoints(), 2);
}

TEST(FlatOvalKitInCadhost, EveryRecordComesBackFromTheHost) {
  ExpectRecordsSurviveCadhost(FlatOvalRows(), AddTappedStraight);
}

}  // namespace
}  // namespace kit
