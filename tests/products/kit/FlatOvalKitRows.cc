// The kit's rows of the flat-oval product classes, and their cadhost step with taps.
#include <memory>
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

// The class's own name (an empty pattern) in "SE" and "DK", and the text of a pattern.
std::vector<DimensionName> Names(const char* se, const char* dk) {
  return {{"SE", "P", "", se},
          {"DK", "P", "", dk},
          {"SE", "FO", "STR(FO)\xA7STRID(width)\xA7STR(/)\xA7STRID(height)", "FO600/300"}};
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

std::vector<Row> FlatOvalRows() {
  Row fitting = CouplingRow("VFlatOvalFittingConnector", "VFlatOvalFemale", 115.125, kFittingBody);
  fitting.unitDefaults = true;  // its length is 115.125 mm in the user's unit
  return {StraightRow(), CouplingRow("VFlatOvalConnector", "VFlatOvalMale", 10, kFittingBody), fitting,
          EndCapRow()};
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
