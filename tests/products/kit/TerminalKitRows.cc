// The kit's rows of the air terminals that are built: the flow points, the suction
// heads, the generic and simple terminals and the nozzle tube, and their cadhost step.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "products/kit/ProductKit.h"
#include "products/terminal/TerminalTestSupport.h"
#include "products/terminal/VCircNozzleTube.h"
#include "products/terminal/VCircSimpleTerminal.h"
#include "products/terminal/VGenericTerminal.h"

namespace kit {
namespace {

const AcGeVector3d kAhead(1, 0, 0), kLeft(0, 1, 0), kUp(0, 0, 1), kDown(0, 0, -1);
const AcGePoint3d kOrigin(0, 0, 0);

// Terminals draw their graphical chain; the suction heads with sleeves have a row of the
// taps' part of the dispatch.
constexpr int kChainBody = 33;
constexpr int kSuctionHeadBody = 36;

using terminal_test::TerminalPartOf;

// The terminal part of a record: the flow controller's block, the bands, the k-factor,
// the sound limit's type and value and the category, all at their defaults (the bands
// and k-factor 0, 35 dB(A), no category).
std::string TerminalDefaults() { return TerminalPartOf(MvProduct::kRecordVersion); }

// The flow controller's and the terminal's parts of a record of a version from 12 to
// 500: the flow controller without its setup kind, the bands and the k-factor, nothing
// of the sound limit or category.
std::string OldTerminalPart() { return TerminalPartOf(12); }

// The flow points' joint: at the origin facing +x, its second axis +y.
std::vector<Joint> FlowPointJoint(const char* kind, double size, double width = 0) {
  return {{0, kind, size, kOrigin, kAhead, kLeft, width}};
}

// A flow point ignores any product-code pattern: it has no size name.
std::vector<DimensionName> NoName() { return {{"SE", "FP", "STR(FP)\xA7STRID(length)", ""}}; }

Row CircFlowPointRow() {
  const std::string own = DwgDoubles({160}) + DwgDoubles({120, 0, 0});
  Row row{"VCircFlowPoint",
          "VFlowPoint",
          nullptr,
          {"diameter", "length"},
          {{"diameter", 160}, {"length", 120}},
          {},
          false,
          {},
          FlowPointJoint("VCircMale", 160),
          TerminalDefaults() + own,
          kChainBody,
          // A record read back places its joint again, whatever joint it filed.
          {{12, {"VCircFemale"}, OldTerminalPart() + own, {}, FlowPointJoint("VCircFemale", 160)}},
          NoName()};
  return row;
}

// The box sizes follow the rectangular section; the flat-oval point keeps its own, 0
// until a value constructor or a record sets them.
Row BoxFlowPointRow(const char* className, const char* joint, double bodyWidth, double bodyHeight) {
  return {className,
          "VFlowPoint",
          nullptr,
          {"height", "length", "width"},
          {{"width", 400}, {"height", 200}, {"length", 120}},
          {},
          false,
          {},
          FlowPointJoint(joint, 200, 400),
          TerminalDefaults() + DwgRectSection(200, 400) + DwgDoubles({120, bodyWidth, bodyHeight, 0, 0}),
          kChainBody,
          {},
          NoName()};
}

const std::vector<std::string> kSuctionHeadNames = {"diameter", "diameter1", "diameter2", "diameter3",
                                                    "diameter4", "height1",   "height2",   "width"};
// Three sleeves (the fourth is 0), a stub of 110, a head 200 high and 400 wide.
const MvObject::DataMap kSuctionHeadSample = {{"diameter", 160}, {"diameter1", 100}, {"diameter2", 90},
                                              {"diameter3", 80}, {"diameter4", 0},   {"height1", 110},
                                              {"height2", 200},  {"width", 400}};
const std::vector<double> kSuctionHeadParams = {160, 100, 90, 80, 0, 110, 200, 400};

// The main connection at the top of the stub, its second axis (1, 1, 0) as it is.
Joint MainConnection() { return {0, "VTransferEnd", 160, AcGePoint3d(0, 0, 310), kUp, AcGeVector3d(1, 1, 0)}; }

// Sleeve i of three at the angle 2 pi (i - 1) / 3.
double SleeveAngle(int sleeve) { return 2 * std::numbers::pi * (sleeve - 1) / 3; }

// The slanted head's sleeves: 210 out from the axis (width/4 + height1), at the height
// sin 45 (100 - 110), facing out and down at 45 degrees; the second axis z x direction.
std::vector<Joint> SlantedJoints() {
  const double s = std::sqrt(0.5);
  std::vector<Joint> joints{MainConnection()};
  const double diameters[] = {100, 90, 80};
  for (int sleeve = 1; sleeve <= 3; ++sleeve) {
    const double c = std::cos(SleeveAngle(sleeve)), n = std::sin(SleeveAngle(sleeve));
    joints.push_back({sleeve, "VTransferEnd", diameters[sleeve - 1], AcGePoint3d(210 * c, 210 * n, -10 * s),
                      AcGeVector3d(c, n, -s), AcGeVector3d(-n, c, 0)});
  }
  return joints;
}

// The vertical head's sleeves: 100 out (width/4), at -height1, facing down; the second
// axis y x (0, 0, -1) = -x.
std::vector<Joint> VerticalJoints() {
  std::vector<Joint> joints{MainConnection()};
  const double diameters[] = {100, 90, 80};
  for (int sleeve = 1; sleeve <= 3; ++sleeve) {
    const double c = std::cos(SleeveAngle(sleeve)), n = std::sin(SleeveAngle(sleeve));
    joints.push_back({sleeve, "VTransferEnd", diameters[sleeve - 1], AcGePoint3d(100 * c, 100 * n, -110), kDown,
                      AcGeVector3d(-1, 0, 0)});
  }
  return joints;
}

Row SuctionHeadRow(const char* className, std::vector<Joint> joints) {
  const std::string own = DwgDoubles({160, 100, 90, 80, 0, 110, 200, 400});
  return {className,
          "VProduct",
          nullptr,
          kSuctionHeadNames,
          kSuctionHeadSample,
          kSuctionHeadParams,
          false,
          {},
          joints,
          own,
          kSuctionHeadBody,
          // A record of the first version files no joints: they are made from the sleeves.
          {{1, {}, own, kSuctionHeadParams, joints}},
          {{"SE", "SH", "STR(SH)\xA7STRID(diameter)", "SH160"}}};
}

// The eccentric head's joint tops the spigot: 150 + 300 up, facing +z, its second
// axis +x. Before version 12 the filed joint gives way to a new transfer end; from 12 on
// the joint read is kept.
Row EccSuctionHeadRow() {
  const std::string own = DwgDoubles({150, 300}) + DwgDoubles({200, 400});
  auto joint = [](const char* kind) {
    return std::vector<Joint>{{0, kind, 200, AcGePoint3d(0, 0, 450), kUp, kAhead}};
  };
  const std::string v11 = TerminalPartOf(11) + own;
  return {"VEccSuctionHead",
          "VTerminal",
          nullptr,
          {"diameter1", "diameter2", "length1", "length2"},
          {{"length1", 150}, {"length2", 300}, {"diameter1", 200}, {"diameter2", 400}},
          {},
          false,
          {},
          joint("VTransferEnd"),
          TerminalDefaults() + own,
          kChainBody,
          {{11, {}, v11, {}, joint("VTransferEnd")},
           {12, {"VCircMale"}, OldTerminalPart() + own, {}, joint("VCircMale")}},
          {{"SE", "SH", "STR(SH)\xA7STRID(diameter1)", "SH200"}}};
}

// A flanged joint of 400 by 200 where the record puts it, made anew from the record
// whatever joint the record files. No named parameters: the import sets the record. Its
// name is the stored one, whatever pattern its class holds.
Row GenericTerminalRow() {
  const AcGePoint3d at(10, 20, 30);
  const std::string own = DwgDoubles({400, 200}) + DwgInt(1) + DwgSituation(at, kUp, kAhead);
  const std::vector<Joint> joint = {{0, "VRectFlanged", 400, at, kUp, kAhead, 200}};
  Row row{"VGenericTerminal",
          "VFlowControler",
          "VTerminal",
          {},
          {},
          {},
          false,
          {},
          joint,
          FlowControlerDefaults(0) + own,
          kNoBody,
          {{12, {"VCircMale"}, terminal_test::FlowControlerPartOf(12) + own, {}, joint}},
          {{"SE", "GT", "STR(GT)", "(NO CALC) Valve"}}};
  row.shape = [at](MvProduct& product) {
    auto& terminal = dynamic_cast<VGenericTerminal&>(product);
    terminal.jointRecord = {400, 200, GenericJointRecord::Rectangular, MvSituation(at, kUp, kAhead)};
    terminal.productSizeName = "(NO CALC) Valve";
    terminal.UpdateJointStructure();
  };
  row.flangeMove = 0;
  return row;
}

// The simple terminal's joint at its fixed place; before version 12 the joint is made
// again from the joint type (1, female), from 12 on the record's male joint stays.
Row SimpleTerminalRow() {
  auto joint = [](const char* kind) {
    return std::vector<Joint>{{0, kind, 200, AcGePoint3d(-250, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)}};
  };
  const std::string female = DwgDoubles({200}) + DwgInt(1);
  Row row{"VCircSimpleTerminal",
          "VProduct",
          "VTerminal",
          {},
          {},
          {200},
          false,
          {},
          joint("VCircMale"),
          DwgDoubles({200}) + DwgInt(0),
          32,
          {{11, {}, female, {200}, joint("VCircFemale")}, {12, {"VCircMale"}, female, {200}, joint("VCircMale")}}};
  row.shape = [](MvProduct& product) {
    auto& terminal = dynamic_cast<VCircSimpleTerminal&>(product);
    terminal.dimension.Set(200);
    terminal.UpdateJointStructure();
  };
  row.abstract = true;
  return row;
}

// A tube of 200 by 3000 with the pattern "180" and the flag set, its female inlet at the
// origin. Its diagram is built in the sample, so that the record read back (which
// builds the diagram) is the one written. Before version 12 the joint is made again
// (female), from 12 on the record's joint stays.
Row NozzleTubeRow() {
  const std::string own = DwgDoubles({200, 3000}) + DwgText("180") + DwgBool(true) + DwgInt(0);
  auto joint = [](const char* kind) { return std::vector<Joint>{{0, kind, 200, kOrigin, kAhead, kLeft}}; };
  Row row{"VCircNozzleTube",
          "VTerminal",
          nullptr,
          {"diameter", "length"},
          {{"diameter", 200}, {"length", 3000}},
          {},
          false,
          {},
          joint("VCircFemale"),
          TerminalDefaults() + own,
          kChainBody,
          {{11, {}, TerminalPartOf(11) + own, {}, joint("VCircFemale")},
           {12, {"VCircMale"}, OldTerminalPart() + own, {}, joint("VCircMale")}},
          {{"SE", "NT", "STR(NT)\xA7STRID(diameter)", "MNT-200-180-3000-1"}}};
  row.shape = [](MvProduct& product) {
    auto& tube = dynamic_cast<VCircNozzleTube&>(product);
    tube.flowPattern = "180";
    tube.optionFlag = true;
    tube.UpdateDiagram();
  };
  row.flangeMove = 0;
  return row;
}

std::vector<Row> TerminalRows() {
  return {CircFlowPointRow(),
          BoxFlowPointRow("VRectFlowPoint", "VRectFlanged", 400, 200),
          BoxFlowPointRow("VFlatOvalFlowPoint", "VFlatOvalMale", 0, 0),
          SuctionHeadRow("VSuctionHead", SlantedJoints()),
          SuctionHeadRow("VVerticalSuctionHead", VerticalJoints()),
          EccSuctionHeadRow(),
          GenericTerminalRow(),
          SimpleTerminalRow(),
          NozzleTubeRow()};
}

INSTANTIATE_TEST_SUITE_P(Terminals, ProductKit, ::testing::ValuesIn(TerminalRows()), RowName);

TEST(TerminalKitInCadhost, EveryRecordComesBackFromTheHost) { ExpectRecordsSurviveCadhost(TerminalRows()); }

TEST(TerminalKitNames, InEveryCountry) { ExpectDimensionNamesInEveryCountry("TerminalKitNamesIn", TerminalRows()); }

TEST(TerminalKitNamesIn, DISABLED_SE) { ExpectDimensionNames(TerminalRows()); }

}  // namespace
}  // namespace kit
