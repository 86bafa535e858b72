// The radiator and coil model records: their element form (the form of Radiators.xml),
// the coupling kit's record, copies and the visitor dispatch.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "arx/AcDbDwgByteFiler.h"
#include "filing/MvXMLfilerLoader.h"
#include "filing/MvXMLfilerWriter.h"
#include "filing/MvAcDwgFiler.h"
#include "object/MvBuildAllClasses.h"
#include "object/MvVisitor.h"
#include "object/MvVisitorImpl.h"
#include "products/equipment/RadiatorSample.h"
#include "products/equipment/radiator_data/MvCoils.h"
#include "products/equipment/radiator_data/MvRadiatorCouplings.h"
#include "products/equipment/radiator_data/MvRadiators.h"
#include "products/kit/ProductKit.h"
#include "support/TestSupport.h"

namespace {

using aerodux::test::ReadFileBytes;
using aerodux::test::TempDir;
using radiator_test::RecordOf;

// The classes are built once, before the first test of the suite, while googletest makes a new
// fixture, and with it a new directory, for each test.
class RadiatorRecords : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { MvBuildAllClasses(); }

  // The record stored in a file of its own and the file's text.
  std::string Stored(MvXMLstorable& record, const char* root = nullptr) {
    // Every call within a test uses this one path, so the file holds the record stored last; the
    // texts returned earlier are strings of their own and stay as they were.
    const std::string path = (dir / "stored.xml").string();
    // EXPECT and not ASSERT, because googletest's ASSERT macros return without a value and so do
    // not compile in a function that returns one.
    EXPECT_TRUE(record.Store(path.c_str(), root));
    return ReadFileBytes(path);
  }

  TempDir dir;
};

// Loads the text and lets the record read itself from its document element.
bool Load(MvXMLstorable& record, const std::string& text) {
  // Text that is not well-formed counts as a test failure here, while a record that refuses its
  // content is reported through the result. Callers can therefore expect false and still know that
  // the XML itself was read.
  MvXMLfilerLoader loader;
  EXPECT_TRUE(loader.LoadXML(text.c_str())) << text;
  return record.Serialize(&loader);
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(RadiatorRecords, ADefaultModelTripsWithItsThreeEmptyLists) {
  MvRadiatorData model;
  const std::string text = Stored(model);
  for (const char* empty : {"<CouplingPoints/>", "<CouplingModels/>", "<MvRadiatorHeatTransfers/>", "<Company/>"})
    EXPECT_TRUE(Contains(text, empty)) << empty << " in " << text;
  EXPECT_TRUE(Contains(text, "<MvRadiatorData><Company/>")) << "the root is the class name: " << text;
  MvRadiatorData read;
  // If Width were not read, the 7 would stay and the records compared below would differ.
  read.width = 7;
  ASSERT_TRUE(Load(read, text));
  EXPECT_EQ(RecordOf(read), RecordOf(model));
}

// Numbers are written with six significant digits: 1234.5678 becomes 1234.57 and 1500000 becomes
// 1.5e+06. The file therefore loses digits, and a longer value does not come back equal to the one
// stored.
TEST_F(RadiatorRecords, NumbersKeepSixDigitsAndPointsTakeAnySeparator) {
  MvRadiatorData model = radiator_test::Model();
  model.width = 1234.5678;
  model.fastWidth = 1500000;
  model.n = 0.5;
  const std::string text = Stored(model);
  EXPECT_TRUE(Contains(text, "<Width>1234.57</Width>")) << text;
  EXPECT_TRUE(Contains(text, "<FastWidth>1.5e+06</FastWidth>")) << text;
  EXPECT_TRUE(Contains(text, "<n>0.5</n>")) << text;
  EXPECT_TRUE(Contains(text, "<SupplyPoint>1000,40,500</SupplyPoint>")) << text;
  MvRadiatorData read;
  ASSERT_TRUE(Load(read, text));
  EXPECT_EQ(read.width, 1234.57);
  ASSERT_EQ(read.couplingPoints.size(), 2u);
  EXPECT_EQ(read.couplingPoints[1].name, "Right");
  EXPECT_EQ(read.couplingModels, model.couplingModels);
  ASSERT_EQ(read.heatTransfers.size(), 1u);
  EXPECT_EQ(read.heatTransfers[0].effect, 1000);

  MvRadiatorCouplingPoint variant;
  // Blanks, semicolons and commas all separate coordinates. The root element is called V here, so
  // a record does not insist on its class name when it is read, and the missing Name and
  // ReturnPoint are no failure.
  EXPECT_TRUE(Load(variant, "<V><SupplyPoint> 100; 0;250</SupplyPoint><Vector>1,0,0</Vector></V>"));
  EXPECT_TRUE(variant.supplyPoint.isEqualTo(AcGePoint3d(100, 0, 250)));
  EXPECT_TRUE(variant.vector.isEqualTo(AcGeVector3d(1, 0, 0)));
}

// The model's lists in the order Serialize writes them, with the rating points given.
std::string ModelXml(const std::string& name, const std::string& ratingPoints) {
  return "<MvRadiatorData><Model>" + name + "</Model><CouplingPoints/><CouplingModels/>" + ratingPoints +
         "</MvRadiatorData>";
}

// Model B has no MvRadiatorHeatTransfers element at all, which is not the same as the empty
// element a default model writes and reads back. Reading stops at B: A stays in the list, B is not
// added and C is never reached, although C is complete. A caller that gets false may thus hold the
// front part of the list.
TEST_F(RadiatorRecords, AModelWithoutRatingPointsEndsTheListWithFalse) {
  const std::string points =
      "<MvRadiatorHeatTransfers><MvRadiatorHeatTransfer><Effect>900</Effect></MvRadiatorHeatTransfer>"
      "</MvRadiatorHeatTransfers>";
  const std::string text = "<MvRadiators><Radiators>" + ModelXml("A", points) + ModelXml("B", "") +
                           ModelXml("C", points) + "</Radiators></MvRadiators>";
  MvRadiators radiators;
  EXPECT_FALSE(Load(radiators, text));
  ASSERT_EQ(radiators.radiators.size(), 1u);
  EXPECT_EQ(radiators.radiators[0].model, "A");
  ASSERT_EQ(radiators.radiators[0].heatTransfers.size(), 1u);
  EXPECT_EQ(radiators.radiators[0].heatTransfers[0].effect, 900);

  // A rating point without its output fails its model alike.
  MvRadiatorData model;
  EXPECT_FALSE(Load(model, ModelXml("D",
                                    "<MvRadiatorHeatTransfers><MvRadiatorHeatTransfer><TempIn>70</TempIn>"
                                    "</MvRadiatorHeatTransfer></MvRadiatorHeatTransfers>")));
  // The point is refused before it joins the list, so its TempIn of 70 leaves no half-filled entry
  // behind.
  EXPECT_TRUE(model.heatTransfers.empty());
}

// Unlike a failed rating point, a failed variant is not passed on to the model. Variant two has no
// Vector, so the list ends after one, three is dropped although it is complete, and the model
// still reports success. The caller gets no sign of the shortened list.
TEST_F(RadiatorRecords, AVariantWithoutVectorEndsTheVariantsButNotItsModel) {
  const std::string text =
      "<MvRadiatorData><CouplingPoints>"
      "<MvRadiatorCouplingPoint><Name>one</Name><Vector>0,1,0</Vector></MvRadiatorCouplingPoint>"
      "<MvRadiatorCouplingPoint><Name>two</Name></MvRadiatorCouplingPoint>"
      "<MvRadiatorCouplingPoint><Name>three</Name><Vector>0,1,0</Vector></MvRadiatorCouplingPoint>"
      "</CouplingPoints><MvRadiatorHeatTransfers/></MvRadiatorData>";
  MvRadiatorData model;
  // The text has no CouplingModels element either, so the result also shows that a model can do
  // without that list, while it cannot do without its rating points.
  EXPECT_TRUE(Load(model, text));
  ASSERT_EQ(model.couplingPoints.size(), 1u);
  EXPECT_EQ(model.couplingPoints[0].name, "one");
}

// A value is looked up by name, as an attribute or as an element, and the order does not matter:
// Effect stands before TempOut here. A missing value leaves the field as it was, so a record that
// is read into twice can keep values of the first text. Only the output is required, and an empty
// one counts as missing.
TEST_F(RadiatorRecords, ScalarsMayStandAsAttributesAndMissingOnesStay) {
  MvRadiatorHeatTransfer point;
  point.tempRoom = 18;
  EXPECT_TRUE(Load(point, "<P TempIn=\"70\"><Effect>800</Effect><TempOut>55</TempOut></P>"));
  EXPECT_EQ(point.tempIn, 70);
  EXPECT_EQ(point.tempOut, 55);
  EXPECT_EQ(point.tempRoom, 18) << "missing: kept";
  EXPECT_EQ(point.effect, 800);
  EXPECT_FALSE(Load(point, "<P><Effect></Effect></P>")) << "an empty output";
}

TEST_F(RadiatorRecords, KitsAndTheirListTrip) {
  MvRadiatorCouplings couplings;
  // The second kit is a default one, so that empty texts and empty polylines also go through the
  // file.
  couplings.couplings = {radiator_test::Kit(), MvRadiatorCouplingData()};
  const std::string text = Stored(couplings);
  EXPECT_TRUE(Contains(text, "<MvRadiatorCouplings><Couplings><MvRadiatorCouplingData><Company>Valves Ltd</Company>"))
      << text;
  EXPECT_TRUE(Contains(text, "<PlineSupply><AcGePoint3d>10,0,400</AcGePoint3d><AcGePoint3d>10,-50,400</AcGePoint3d>"))
      << text;
  MvRadiatorCouplings read;
  ASSERT_TRUE(Load(read, text));
  ASSERT_EQ(read.couplings.size(), 2u);
  EXPECT_EQ(RecordOf(read.couplings[0]), RecordOf(couplings.couplings[0]));
  EXPECT_EQ(RecordOf(read.couplings[1]), RecordOf(couplings.couplings[1]));
}

// The coil classes give no class object and no clone, yet their class names appear as element
// names and the list reads back. Storing and loading them therefore must not come to depend on IsA
// or Clone.
TEST_F(RadiatorRecords, CoilRecordsUseTheirClassNamesWithoutARegistryEntry) {
  MvCoils coils;
  MvCoilData coil;
  coil.model = "C1";
  coil.horDist1 = 30;
  MvCoilHeatTransfer point;
  point.effect = 2000;
  coil.heatTransfers = {point};
  coils.coils = {coil};
  EXPECT_EQ(coils.IsA(), nullptr);
  EXPECT_EQ(coil.IsA(), nullptr);
  EXPECT_EQ(point.IsA(), nullptr);
  EXPECT_EQ(std::unique_ptr<MvObject>(coil.Clone()), nullptr);
  const std::string text = Stored(coils);
  EXPECT_TRUE(Contains(text, "<MvCoils><Coils><MvCoilData><Company/><Model>C1</Model>")) << text;
  EXPECT_TRUE(Contains(text, "<MvCoilHeatTransfers><MvCoilHeatTransfer><TempIn>0</TempIn>")) << text;
  EXPECT_TRUE(Contains(Stored(coil), "<MvCoilData>"));
  EXPECT_TRUE(Contains(Stored(point), "<MvCoilHeatTransfer>"));
  // A root name given to Store replaces the class name of the outermost element.
  EXPECT_TRUE(Contains(Stored(point, "Rating"), "<Rating>"));
  MvCoils read;
  ASSERT_TRUE(Load(read, text));
  ASSERT_EQ(read.coils.size(), 1u);
  EXPECT_EQ(RecordOf(read.coils[0]), RecordOf(coil));
}

TEST_F(RadiatorRecords, CopiesTakeEveryField) {
  MvRadiatorData model = radiator_test::Model();
  // Both values differ from those Model() leaves, so a copy that skipped either field would not
  // match.
  model.selectedCouplingPointIndex = 1;
  model.floorFix = 0.999;
  const MvRadiatorData copied(model);
  MvRadiatorData assigned;
  assigned = model;
  EXPECT_EQ(RecordOf(copied), RecordOf(model));
  EXPECT_EQ(RecordOf(assigned), RecordOf(model));
  EXPECT_EQ(copied.volume, 4.5);
  EXPECT_EQ(copied.flowResistance, 1.5);
  EXPECT_EQ(copied.selectedCouplingPointIndex, 1);
  EXPECT_FALSE(copied.IsFloorStanding()) << "0.999 is wall-mounted";
  // The switch to floor-standing lies above 0.999 and no higher than 1.0, so a value slightly
  // below 1 is not rounded up.
  assigned.floorFix = 1.0;
  EXPECT_TRUE(assigned.IsFloorStanding());

  // The models file nothing through InFields/OutFields: their clone is a default model.
  std::unique_ptr<MvObject> clone(model.Clone());
  // Clone hands over a pointer that the caller must delete, hence the unique_ptr. To duplicate a
  // model together with its data, use the copy constructor or assignment, as above.
  auto* cloned = dynamic_cast<MvRadiatorData*>(clone.get());
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(RecordOf(*cloned), RecordOf(MvRadiatorData()));
  // The kit's clone goes through its record.
  MvRadiatorCouplingData kit = radiator_test::Kit();
  std::unique_ptr<MvObject> kitClone(kit.Clone());
  auto* clonedKit = dynamic_cast<MvRadiatorCouplingData*>(kitClone.get());
  ASSERT_NE(clonedKit, nullptr);
  EXPECT_EQ(RecordOf(*clonedKit), RecordOf(kit));
}

// The visitor is handed over as an MvVisitor, and the MvVisitorImpl base states the one record
// class it takes. The result of Visit decides between eVisited and eVisitFailed; the count rises
// in both cases, so it tells a refused visit from one that never took place.
struct HeatTransferVisitor : MvVisitor, MvVisitorImpl<MvRadiatorHeatTransfer> {
  bool Visit(const MvRadiatorHeatTransfer*) override {
    ++visits;
    return answer;
  }
  int visits = 0;
  bool answer = true;
};

TEST_F(RadiatorRecords, AVisitorOfAnotherRecordClassIsNotCalled) {
  HeatTransferVisitor visitor;
  EXPECT_EQ(MvRadiatorCouplingPoint().AcceptVisitor(&visitor), MvVisitor::eNotHandled);
  EXPECT_EQ(MvCoilHeatTransfer().AcceptVisitor(&visitor), MvVisitor::eNotHandled);
  EXPECT_EQ(visitor.visits, 0);
  EXPECT_EQ(MvRadiatorHeatTransfer().AcceptVisitor(&visitor), MvVisitor::eVisited);
  visitor.answer = false;
  EXPECT_EQ(MvRadiatorHeatTransfer().AcceptVisitor(&visitor), MvVisitor::eVisitFailed);
  EXPECT_EQ(visitor.visits, 2);
  // The number itself is pinned, so that reordering the enumeration fails here.
  EXPECT_EQ(static_cast<int>(MvVisitor::eNotHandled), 1);
}

// The kit's record, written out by hand.
TEST_F(RadiatorRecords, TheKitRecordIsItsItemsInOrder) {
  using namespace kit;
  // Each polyline is its point count followed by three doubles a point, so a count of 2 is
  // followed by six values. The order is company, model, flow resistance, pipe size, supply,
  // return and direction; kit_test data in a radiator's record, KitItems(), follows the same
  // order.
  const std::string expected = DwgText("Valves Ltd") + DwgText("V1") + DwgDoubles({2, 15}) + DwgInt(2) +
                               DwgDoubles({10, 0, 400, 10, -50, 400}) + DwgInt(2) + DwgDoubles({10, 0, 0, 10, -90, 0}) +
                               DwgDoubles({0, -1, 0});
  EXPECT_EQ(RecordOf(radiator_test::Kit()), expected);
}

// Nothing is caught here, so the status thrown for a refused record reaches the caller.
void ReadKit(MvRadiatorCouplingData& kit, const std::string& bytes) {
  AcDbDwgByteFiler in(AcDb::kFileFiler, nullptr, bytes);
  MvAcDwgFiler adapter(&in);
  kit.InFields(&adapter);
}

TEST_F(RadiatorRecords, AKitWithEmptyPolylinesFilesTwoZeroCounts) {
  using namespace kit;
  MvRadiatorCouplingData empty;
  const std::string bytes = RecordOf(empty);
  EXPECT_EQ(bytes, DwgText("") + DwgText("") + DwgDoubles({0, 0}) + DwgInt(0) + DwgInt(0) + DwgDoubles({0, 0, 0}));
  // Reading starts from a filled kit on purpose: counts of zero must empty the polylines it held,
  // not just add nothing to them.
  MvRadiatorCouplingData filled = radiator_test::Kit();
  ReadKit(filled, bytes);
  EXPECT_TRUE(filled.plineSupply.empty());
  EXPECT_TRUE(filled.plineReturn.empty());
  EXPECT_EQ(filled.company, "");
}

TEST_F(RadiatorRecords, AKitOfAnImpossibleCountIsRefused) {
  using namespace kit;
  const std::string head = DwgText("") + DwgText("") + DwgDoubles({0, 0});
  // The size of 40 shows that the four doubles take 36 bytes, nine each, with four zero bytes
  // after them. A point of three doubles takes 27, so the rest of the record has room for one
  // point, while the count of 1000000 would need 27000000 bytes.
  const std::string fortyBytes = DwgDoubles({1, 2, 3, 4}) + std::string(4, '\0');
  ASSERT_EQ(fortyBytes.size(), 40u);
  // The three records are a negative supply count, a supply count larger than the bytes left can
  // hold, and a negative return count after a valid supply count of 0. Each count has to be
  // checked before its points are read.
  for (const std::string& bytes :
       {head + DwgInt(-1) + DwgInt(0) + DwgDoubles({0, 0, 0}), head + DwgInt(1000000) + fortyBytes,
        head + DwgInt(0) + DwgInt(-1) + DwgDoubles({0, 0, 0})}) {
    MvRadiatorCouplingData kit;
    try {
      ReadKit(kit, bytes);
      ADD_FAILURE() << "read";
    } catch (const MvDef::ErrorStatus& status) {
      EXPECT_EQ(status, MvDef::eRecordRefused);
      // Pins the number behind the name, so that a changed enumeration value is noticed.
      EXPECT_EQ(static_cast<int>(status), 301);
    }
  }
}

// The sample installation's Radiators.xml: two invented models, as Store writes them.
MvRadiators SampleRadiators() {
  MvRadiators radiators;
  MvRadiatorData panel = radiator_test::Model();
  MvRadiatorData column;
  // The ampersand cannot stand bare in XML text, so this name also puts the escaping to the test
  // in both directions.
  column.company = "Heat & Co";
  column.product = "Column";
  column.model = "C4-500";
  column.width = 800;
  column.height = 500;
  column.depth = 140;
  column.dimension = 10;
  column.n = 1.28;
  column.volume = 3.2;
  column.floorFix = 1;
  column.couplingPoints = {radiator_test::Variant("Bottom")};
  column.couplingPoints[0].supplyPoint = AcGePoint3d(40, 70, 0);
  column.couplingPoints[0].returnPoint = AcGePoint3d(760, 70, 0);
  // The chained assignment points both pipes straight down. The file carries only the first of the
  // two directions, which is why the comparison with the file's models clears the second.
  column.couplingPoints[0].vector = column.couplingPoints[0].returnPointVector = AcGeVector3d(0, 0, -1);
  column.heatTransfers = {radiator_test::RatingPoint(75, 65, 20, 812), radiator_test::RatingPoint(55, 45, 20, 402)};
  radiators.radiators = {panel, column};
  return radiators;
}

TEST_F(RadiatorRecords, TheSampleRadiatorFileIsWhatStoreWrites) {
  const std::string sample = std::string(AERODUX_SOURCE_DIR) + "/data/Db/Radiators.xml";
  MvRadiators radiators = SampleRadiators();
  // The comparison is byte for byte: a change to the writer's layout, its number format or these
  // models needs the data file changed with it.
  EXPECT_EQ(Stored(radiators), ReadFileBytes(sample));
  // The outside check runs only where the tool is installed; elsewhere the test goes on without
  // it.
  if (std::filesystem::exists("/usr/bin/xmllint")) {
    const auto lint = aerodux::test::RunProcess("/usr/bin/xmllint", {"--noout", sample});
    EXPECT_EQ(lint.exitCode, 0) << lint.output;
  }
  MvRadiators read;
  ASSERT_TRUE(read.Parse(sample.c_str(), nullptr));
  ASSERT_EQ(read.radiators.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    // The chosen index and the return directions are no part of the file.
    MvRadiatorData expected = radiators.radiators[i];
    for (MvRadiatorCouplingPoint& variant : expected.couplingPoints) variant.returnPointVector = AcGeVector3d();
    EXPECT_EQ(RecordOf(read.radiators[i]), RecordOf(expected)) << i;
  }
}

}  // namespace
