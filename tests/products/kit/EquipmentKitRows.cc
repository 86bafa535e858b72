// The kit's rows of the equipment classes: the register section, the air handler, the
// radiator, the heating and cooling coils, the start symbol, the generic component and
// the two VAV units.
#include <numbers>
#include <string>
#include <vector>

#include "arx/AcDbDatabase.h"
#include "arx/AcRxClass.h"
#include "host/MvAcEntity.h"
#include "object/MvBuildAllClasses.h"
#include "product/MvProduct.h"
#include "products/equipment/RadiatorSample.h"
#include "products/equipment/StartJointSample.h"
#include "products/equipment/VAirHandler.h"
#include "products/equipment/VCoil.h"
#include "products/equipment/VGenericComponent.h"
#include "products/equipment/VRadiator.h"
#include "products/equipment/VStartSymbol.h"
#include "products/kit/ProductKit.h"
#include "support/ProductEntities.h"
#include "support/TestSupport.h"

namespace kit {
namespace {

const AcGeVector3d kBack(-1, 0, 0), kDown(0, -1, 0), kAhead(1, 0, 0), kUp(0, 1, 0), kLeft(0, 1, 0);
constexpr double kRight = std::numbers::pi / 2;

// The register section's joints: male ends of Ø315, half from its middle.
std::vector<Joint> SectionEnds(double half) {
  return {{0, "VCircMale", 315, AcGePoint3d(-half, 0, 0), kBack, kDown},
          {1, "VCircMale", 315, AcGePoint3d(half, 0, 0), kAhead, kUp}};
}

// A double register of 300 × 200 and 400 × 150 a right angle apart on a duct of Ø315,
// grille type 2; its length, 400 + 10, is not filed. Heights go before widths in the
// record.
Row RegisterSection() {
  Row row{"VRegisterSection", "VFlowControler", nullptr,
          {"angle", "diameter1", "doubleregister", "grilltype", "height1", "height2", "length", "minductdiameter",
           "spiralseam", "width1", "width2"},
          {{"diameter1", 315}, {"width1", 300}, {"height1", 200}, {"width2", 400}, {"height2", 150}, {"angle", kRight},
           {"minductdiameter", 250}, {"doubleregister", 1}, {"grilltype", 2}, {"spiralseam", 0}},
          {315, 300, 200, 400, 150, kRight, 250, 1, 2, 0}, false, {}, SectionEnds(205),
          DwgDoubles({315, 200, 300, 150, 400, kRight, 250, 1, 2, 0}), 36,
          // Before version 400 neither the grille type nor the seam is filed: both read 0.
          {{399, {"VCircMale", "VCircMale"}, DwgDoubles({315, 200, 300, 150, 400, kRight, 250, 1}),
            {315, 300, 200, 400, 150, kRight, 250, 1, 0, 0}, SectionEnds(205)},
           {400, {"VCircMale", "VCircMale"}, DwgDoubles({315, 200, 500, 150, 400, kRight, 250, 0, 1, 1}),
            {315, 500, 200, 400, 150, kRight, 250, 0, 1, 1}, SectionEnds(255)}},
          // The inner diameter and both registers with their angle in degrees.
          {{"SE", "P", "", "P-315-300-200-400-150-90"},
           {"DK", "P", "", "P-315-300-200-400-150-90"},
           {"DK", "AXRS", "STR(AXRS)\xA7STRID(diameter1)", "AXRS315"}}};
  row.fileItems = FileDoubles({315, 200, 300, 150, 400, kRight, 250, 1, 2, 0});
  // Its joint placement is its own: the core's flange move does not follow it.
  row.flangeMove = 0;
  return row;
}

// The air handler's sample: two function parts and start joints 0 (circular), 4
// (flat-oval) and 7 (rectangular), each with start-point data of its own.
const MvSituation kSecondPart(AcGePoint3d(1200, 0, 0), kLeft, kBack);
const MvSituation kInlet(AcGePoint3d(-100, 0, 500), kBack, kDown);
const MvSituation kOutlet(AcGePoint3d(1500, 300, 400), kAhead, kUp);
const MvSituation kTop(AcGePoint3d(700, 600, 1000), kLeft, kBack);

void Unit(MvProduct& product) {
  auto& unit = dynamic_cast<VAirHandler&>(product);
  unit.functionParts = {{1000, 800, 1200, "Fan", MvSituation()}, {900, 700, 600, "Filter F7", kSecondPart}};
  auto start = [&](int index, std::int32_t shape, double size1, double size2, const MvSituation& at, double base) {
    unit.startJoints[index] = SampleStartJoint(shape, size1, size2, at, base, index % 5);
  };
  start(0, MvStartJoint::kCircular, 250, 999, kInlet, 100);
  start(4, MvStartJoint::kFlatOval, 200, 400, kOutlet, 200);
  start(7, MvStartJoint::kRectangular, 300, 500, kTop, 300);
  unit.height = 1000;
  unit.width = 800;
  unit.length = 1800;
  unit.UpdateJointStructureFromStartJoints();
}

// The record items of the sample start joint at that index (system class index % 5).
std::string StartJointItems(int index, int shape, double size1, double size2, const MvSituation& at, double base) {
  std::string items = DwgInt(index) + DwgDoubles({base + 1, base + 2, base + 3, base + 4});
  for (int band = 0; band < 8; ++band) items += DwgDoubles({base + 10 + band});
  return items + DwgInt(index % 5) + DwgDoubles({size1, size2}) + DwgInt(shape) +
         DwgSituation(at.origin, at.xAxis, at.yAxis);
}

Row AirHandler() {
  const std::string items =
      DwgInt(2) + DwgDoubles({1000, 800, 1200}) + DwgSituation(AcGePoint3d(0, 0, 0), kAhead, kUp) + DwgText("Fan") +
      DwgDoubles({900, 700, 600}) + DwgSituation(kSecondPart.origin, kLeft, kBack) + DwgText("Filter F7") +
      DwgInt(3) + StartJointItems(0, 0, 250, 999, kInlet, 100) + StartJointItems(4, 2, 200, 400, kOutlet, 200) +
      StartJointItems(7, 1, 300, 500, kTop, 300) + DwgDoubles({1000, 800, 1800});
  const std::vector<Joint> joints{{0, "VCircEnd", 250, kInlet.origin, kBack, kDown},
                                  {4, "VFlatOvalMale", 200, kOutlet.origin, kAhead, kUp, 400},
                                  {7, "VRectFlanged", 300, kTop.origin, kLeft, kBack, 500}};
  // The joints a record brings are thrown away: those of its start joints stand.
  const std::string oneInlet = DwgInt(0) + DwgInt(1) + StartJointItems(3, 0, 160, 0, kInlet, 0) +
                               DwgDoubles({0, 0, 0});
  const std::vector<Joint> inletOnly{{3, "VCircEnd", 160, kInlet.origin, kBack, kDown}};
  Row row{"VAirHandler", "VEquipment", nullptr, {}, {}, {}, false, {}, joints, items, 34,
          {{11, {}, oneInlet, {}, inletOnly}, {600, {"VCircEnd", "VCircEnd"}, oneInlet, {}, inletOnly}},
          // The stored size name, whatever pattern the class holds.
          {{"SE", "AXAH", "STR(AXAH)", ""}}};
  row.shape = Unit;
  return row;
}

// The radiator's sample: the sample model of the equipment tests at the sizes the
// sample sets, the sample kit, coupled along the connections of "Left": S (0, 40, 500),
// R (0, 40, 100), both directions (-1, 0, 0), pipe size 15.
void Radiator(MvProduct& product) {
  auto& radiator = dynamic_cast<VRadiator&>(product);
  MvRadiatorData model = radiator_test::Model();
  model.width = radiator.radiatorData.width;
  model.height = radiator.radiatorData.height;
  model.depth = radiator.radiatorData.depth;
  model.floorFix = 0.25;
  radiator.radiatorData = model;
  radiator.couplingData = radiator_test::Kit();
  radiator.calcValues = {1, 2, 3, 4, 70, 50, 7, 8, 900};
  radiator.SetCouplingData(VRadiator::eAlongConnections, "Left");
  radiator.UpdateJointStructure();
}

Row RadiatorRow() {
  const std::vector<Joint> alongLeft{{0, "VPipeEnd", 15, AcGePoint3d(-90, 40, 100), kBack, kDown},
                                     {1, "VPipeEnd", 15, AcGePoint3d(-90, 40, 60), kBack, kDown}};
  // Before 18 a record holds no coupling: type 2 on the variant at the stored index 0.
  const std::vector<Joint> downLeft{{0, "VPipeEnd", 15, AcGePoint3d(-90, 40, 60), AcGeVector3d(0, 0, -1), kDown},
                                    {1, "VPipeEnd", 15, AcGePoint3d(-50, 40, 60), AcGeVector3d(0, 0, -1), kDown}};
  Row row{"VRadiator", "VProduct", nullptr, {"depth", "height", "width"},
          {{"width", 1000}, {"height", 600}, {"depth", 60}}, {1000, 600, 60}, false, {}, alongLeft,
          radiator_test::KitItems() + radiator_test::ModelItems(600, 0, 0.25) + DwgDoubles({1, 2, 3, 4, 70, 50, 7, 8, 900}) +
              DwgInt(1) + DwgText("Left"),
          kOwnBody,
          // The older records file no joints: the radiator keeps its own.
          {{17, {},
            radiator_test::KitItems() + radiator_test::ModelItems(17, 0, 0) + DwgDoubles({1, 2, 3, 4, 70, 50, 7, 8, 900}),
            {1000, 600, 60}, downLeft},
           {21, {},
            radiator_test::KitItems() + radiator_test::ModelItems(21, 0, 0) + DwgDoubles({1, 2, 3, 4, 70, 50, 7, 8, 900}) +
                DwgInt(4) + DwgText("Right"),
            {1000, 600, 60},
            {{0, "VPipeEnd", 15, AcGePoint3d(1000, 40, 500), kBack, kDown},
             {1, "VPipeEnd", 15, AcGePoint3d(1000, 40, 100), kBack, kDown}}}}};
  row.shape = Radiator;
  return row;
}

// A coil's sample: the sample coil model of the equipment tests, 500 x 400 x 300 (set
// by the sample), connections at (0, 250, 340) and (0, 50, 60), pipe size 22.
void Coil(MvProduct& product) {
  auto& coil = dynamic_cast<VCoil&>(product);
  MvCoilData model = radiator_test::CoilModel();
  model.width = coil.coilData.width;
  model.height = coil.coilData.height;
  model.depth = coil.coilData.depth;
  coil.coilData = model;
  coil.calcValues = {1, 2, 3, 4, 5, 6, 7, 8, 1500};
  coil.UpdateJointStructure();
}

Row CoilRow(const char* className) {
  Row row{className, "VCoil", nullptr, {"depth", "height", "width"},
          {{"width", 500}, {"height", 400}, {"depth", 300}}, {500, 400, 300}, false, {},
          {{0, "VPipeEnd", 22, AcGePoint3d(0, 250, 340), kBack, kDown},
           {1, "VPipeEnd", 22, AcGePoint3d(0, 50, 60), kBack, kDown}},
          DwgText("Coils Inc") + DwgText("Water") + DwgText("W40") +
              DwgDoubles({3, 1.3, 22, 500, 400, 300, 50, 60, 250, 340}) + DwgInt(1) +
              DwgDoubles({75, 65, 20, 1000, 1.2}) + DwgDoubles({1, 2, 3, 4, 5, 6, 7, 8, 1500}),
          kOwnBody};
  row.shape = Coil;
  return row;
}

// The start symbol's sample: flow 120, values 1 to 3 and levels 40 to 47.
void Symbol(MvProduct& product) {
  auto& symbol = dynamic_cast<VStartSymbol&>(product);
  symbol.flow = 120;
  symbol.value1 = 1;
  symbol.value2 = 2;
  symbol.value3 = 3;
  for (int band = 0; band < 8; ++band) symbol.sound.SetAt(band, 40 + band);
}

Row StartSymbolRow() {
  const std::vector<Joint> joker{{0, "VJokerJoint", 0, AcGePoint3d(-250, 0, 0), kBack, kDown}};
  // value1, value2, the levels, the flow again and value3.
  const std::string items = DwgDoubles({1, 2, 40, 41, 42, 43, 44, 45, 46, 47, 120, 3});
  Row row{"VStartSymbol", "VEquipment", nullptr, {}, {}, {}, false, {}, joker, items, kBodyUnchecked,
          // Before version 10 nothing follows the product part; the joints a record
          // brings give way to the joker joint.
          {{9, {}, "", {}, joker}, {10, {}, items, {}, joker}, {600, {"VCircEnd", "VCircEnd"}, items, {}, joker}}};
  row.shape = Symbol;
  return row;
}

// The generic component's sample: a circular end of Ø200 at the origin facing -x and a
// rectangular one of 300 x 400 at (500, 0, 0) facing +x.
const MvSituation kComponentInlet(AcGePoint3d(0, 0, 0), kBack, kDown);
const MvSituation kComponentOutlet(AcGePoint3d(500, 0, 0), kAhead, kUp);

void Component(MvProduct& product) {
  auto& component = dynamic_cast<VGenericComponent&>(product);
  component.jointData = {MvGenericJointData{200, 0, MvStartJoint::kCircular, kComponentInlet},
                         MvGenericJointData{300, 400, MvStartJoint::kRectangular, kComponentOutlet}};
  component.UpdateJointStructure();
}

Row GenericComponentRow() {
  Row row{"VGenericComponent", "VFlowControler", nullptr, {}, {}, {}, false, {},
          {{0, "VCircEnd", 200, kComponentInlet.origin, kBack, kDown},
           {1, "VRectFlanged", 300, kComponentOutlet.origin, kAhead, kUp, 400}},
          FlowControlerDefaults(0) + DwgDoubles({200, 0}) + DwgInt(0) +
              DwgSituation(kComponentInlet.origin, kBack, kDown) + DwgDoubles({300, 400}) + DwgInt(1) +
              DwgSituation(kComponentOutlet.origin, kAhead, kUp),
          kBodyUnchecked, {},
          // The stored size name, whatever pattern the class holds.
          {{"SE", "GC", "STR(GC)", ""}}};
  row.shape = Component;
  // Its ends are made anew from its records: the core's flange move does not reach them.
  row.flangeMove = 0;
  return row;
}

// An A unit of Ø250 and 200 x 300, 400 long.
Row VAVunitARow() {
  Row row{"VVAVunitA", "VVAVunit", nullptr, {"diameter", "height", "length", "width"},
          {{"diameter", 250}, {"length", 400}, {"height", 200}, {"width", 300}}, {250, 400, 200, 300}, false, {},
          {{0, "VCircMale", 250, AcGePoint3d(-200, 0, 0), kBack, kDown},
           {1, "VRectFlanged", 200, AcGePoint3d(200, 0, 0), kAhead, kUp, 300}},
          FlowControlerDefaults(0) + DwgDoubles({250, 400, 200, 300}), 29, {},
          {{"SE", "VAVA", "STR(VAVA)", ""}}};
  row.flangeMove = 0;
  return row;
}

// A B unit of Ø315, 600 long.
Row VAVunitBRow() {
  Row row{"VVAVunitB", "VVAVunit", nullptr, {"diameter", "length"}, {{"diameter", 315}, {"length", 600}},
          {315, 600}, false, {},
          {{0, "VCircMale", 315, AcGePoint3d(-300, 0, 0), kBack, kDown},
           {1, "VCircMale", 315, AcGePoint3d(300, 0, 0), kAhead, kUp}},
          FlowControlerDefaults(0) + DwgDoubles({315, 600}), 30, {}, {{"SE", "VAVB", "STR(VAVB)", ""}}};
  row.flangeMove = 0;
  return row;
}

std::vector<Row> EquipmentRows() {
  return {RegisterSection(),      AirHandler(),  RadiatorRow(), CoilRow("VHeatingCoil"), CoilRow("VCoolingCoil"),
          StartSymbolRow(), GenericComponentRow(), VAVunitARow(), VAVunitBRow()};
}

INSTANTIATE_TEST_SUITE_P(Equipment, ProductKit, ::testing::ValuesIn(EquipmentRows()), RowName);

TEST(EquipmentKitInCadhost, EveryRecordComesBackFromTheHost) { ExpectRecordsSurviveCadhost(EquipmentRows()); }

TEST(EquipmentKitInCadhost, EveryProductIsDrawn) {
  MvBuildAllClasses();
  MvAcEntity::rxInit();
  acrxBuildClassHierarchy();
  aerodux::test::TempDir dir;
  {
    AcDbDatabase db;
    for (const Row& row : EquipmentRows()) {
      MvProduct* product = MvProduct::Create(row.className);
      ASSERT_NE(product, nullptr) << row.className;
      SetSample(*product, row);
      aerodux::test::AppendProduct(db, AsTheHostReadsIt(product));
    }
    ASSERT_EQ(db.saveAs(dir.path().wstring().append(L"/made.drw").c_str()), Acad::eOk);
  }
  const auto run = aerodux::test::RunProcess(
      aerodux::test::BinPath("cadhost"),
      {"--install", AERODUX_DATA_DIR, "-c", "OPEN " + (dir / "made.drw").string() + "; REGEN; QUIT"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Regenerated " + std::to_string(EquipmentRows().size()) + " entities\n"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("could not be drawn"), std::string::npos) << run.output;
}

TEST(EquipmentKitNames, InEveryCountry) { ExpectDimensionNamesInEveryCountry("EquipmentKitNamesIn", EquipmentRows()); }

TEST(EquipmentKitNamesIn, DISABLED_SE) { ExpectDimensionNames(EquipmentRows()); }
TEST(EquipmentKitNamesIn, DISABLED_DK) { ExpectDimensionNames(EquipmentRows()); }

}  // namespace
}  // namespace kit
