// The kit's rows of the equipment classes: the register section and the air handler.
#include <numbers>
#include <string>
#include <vector>

#include "product/MvProduct.h"
#include "products/equipment/StartJointSample.h"
#include "products/equipment/VAirHandler.h"
#include "products/kit/ProductKit.h"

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

std::vector<Row> EquipmentRows() { return {RegisterSection(), AirHandler()}; }

INSTANTIATE_TEST_SUITE_P(Equipment, ProductKit, ::testing::ValuesIn(EquipmentRows()), RowName);

TEST(EquipmentKitInCadhost, EveryRecordComesBackFromTheHost) { ExpectRecordsSurviveCadhost(EquipmentRows()); }

TEST(EquipmentKitNames, InEveryCountry) { ExpectDimensionNamesInEveryCountry("EquipmentKitNamesIn", EquipmentRows()); }

TEST(EquipmentKitNamesIn, DISABLED_SE) { ExpectDimensionNames(EquipmentRows()); }
TEST(EquipmentKitNamesIn, DISABLED_DK) { ExpectDimensionNames(EquipmentRows()); }

}  // namespace
}  // namespace kit
