// The kit's rows of the air terminals: the flow points, the suction heads, the generic
// and simple terminals, the nozzle tube, the diffusers, the net grille, the net
// silencer, the low-impulse units, the grilles, the refuse extractor and the roof
// hoods, and their cadhost step.
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "products/kit/ProductKit.h"
#include "products/terminal/TerminalTestSupport.h"
#include "products/terminal/VCircNozzleTube.h"
#include "products/terminal/MvBoxGrille.h"
#include "products/terminal/VCircSimpleTerminal.h"
#include "products/terminal/VGenericTerminal.h"
#include "products/terminal/VGrillCircSaddle.h"
#include "products/terminal/VRectDiffusorCircBox.h"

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

// The circular joint of a diffuser after the sample (joint type 0): a male joint. Its
// records give joint type 1, so that a record older than version 12 makes a female joint
// while one of version 12 keeps the male joint it files.
using DiffuserJoint = std::vector<Joint> (*)(const char* kind);

std::vector<OldRecord> GenderRecords(DiffuserJoint joint, const std::string& own11, const std::string& own12) {
  return {{11, {}, own11, {}, joint("VCircFemale")}, {12, {"VCircMale"}, own12, {}, joint("VCircMale")}};
}

// The items of the stacked diffuser: diameters 160, 300 and 600, heights 50, 30 and 10.
std::string CircDiffuserItems(int jointType) {
  return DwgDoubles({160, 300, 600}) + DwgDoubles({50, 30, 10}) + DwgInt(jointType);
}

// The stacked diffuser's joint tops the neck, 90 up, facing +z, its second axis +x; the
// net grille's lies there too, though its body ends at 80.
Row CircDiffuserRow(const char* className, const char* parent, DimensionName name) {
  auto joint = [](const char* kind) { return std::vector<Joint>{{0, kind, 160, AcGePoint3d(0, 0, 90), kUp, kAhead}}; };
  return {
      className,
      parent,
      nullptr,
      {"diameter1", "diameter2", "diameter3", "height1", "height2", "height3"},
      {{"diameter1", 160}, {"diameter2", 300}, {"diameter3", 600}, {"height1", 50}, {"height2", 30}, {"height3", 10}},
      {},
      false,
      {},
      joint("VCircMale"),
      TerminalDefaults() + CircDiffuserItems(0),
      kChainBody,
      GenderRecords(joint, TerminalPartOf(11) + CircDiffuserItems(1), OldTerminalPart() + CircDiffuserItems(1)),
      {name}};
}

std::string RectDiffuserItems(int jointType) {
  return DwgDoubles({500, 600, 350, 400}) + DwgDoubles({200}) + DwgDoubles({60, 40, 15}) + DwgInt(jointType);
}

Row RectDiffuserRow() {
  auto joint = [](const char* kind) { return std::vector<Joint>{{0, kind, 200, AcGePoint3d(0, 0, 115), kUp, kAhead}}; };
  return {"VRectDiffusorCirc",
          "VTerminal",
          nullptr,
          {"diameter", "height1", "height2", "height3", "length1", "length2", "width1", "width2"},
          {{"length1", 500},
           {"length2", 600},
           {"width1", 350},
           {"width2", 400},
           {"diameter", 200},
           {"height1", 60},
           {"height2", 40},
           {"height3", 15}},
          {},
          false,
          {},
          joint("VCircMale"),
          TerminalDefaults() + RectDiffuserItems(0),
          kChainBody,
          GenderRecords(joint, TerminalPartOf(11) + RectDiffuserItems(1), OldTerminalPart() + RectDiffuserItems(1)),
          {{"SE", "RD", "STR(RD)\xA7STRID(length2)", "RD600"}}};
}

// The combination part of a record of the version: the text from version 5, the turn
// from version 501.
std::string CombinationPartOf(int version, const std::string& text = "", double rotation = 0) {
  return (version >= 5 ? DwgText(text) : std::string()) + (version >= 501 ? DwgDoubles({rotation}) : std::string());
}

// The circular box diffuser's items: the four diameters, heights 300, 100, 20 and 10,
// the box 450 long from -225 and 420 wide, the spigot 80 long, the joint type and, from
// version 21, height5 50.
std::string CircBoxItems(int version, int jointType) {
  return DwgDoubles({160, 250, 400, 595}) + DwgDoubles({300, 100, 20, 10, 450, 80, 420, 225}) + DwgInt(jointType) +
         (version >= 21 ? DwgDoubles({50}) : std::string());
}

// The spigot's end lies 450 + 80 - 225 out, its axis height5 and half the spigot below
// the box's top (430): 300 with height5 50, 280 for a record without height5, which
// centres the spigot in the box (height5 70).
Row CircBoxDiffuserRow() {
  auto joint = [](const char* kind, double z) {
    return std::vector<Joint>{{0, kind, 160, AcGePoint3d(305, 0, z), kAhead, kLeft}};
  };
  auto record = [](int version) {
    return TerminalPartOf(version) + CombinationPartOf(version) + CircBoxItems(version, 1);
  };
  return {"VCircDiffusorCircBox",
          "VTerminalCombination",
          nullptr,
          {"diameter1", "diameter2", "diameter3", "diameter4", "distance", "height1", "height2", "height3", "height4",
           "height5", "length1", "length2", "width"},
          {{"diameter1", 160},
           {"diameter2", 250},
           {"diameter3", 400},
           {"diameter4", 595},
           {"height1", 300},
           {"height2", 100},
           {"height3", 20},
           {"height4", 10},
           {"height5", 50},
           {"length1", 450},
           {"length2", 80},
           {"width", 420},
           {"distance", 225}},
          {},
          false,
          {},
          joint("VCircMale", 300),
          TerminalDefaults() + CombinationPartOf(600) + CircBoxItems(600, 0),
          kChainBody,
          {{11, {}, record(11), {}, joint("VCircFemale", 280)},
           {12, {"VCircMale"}, record(12), {}, joint("VCircMale", 280)},
           {20, {"VCircMale"}, record(20), {}, joint("VCircMale", 280)},
           {21, {"VCircMale"}, record(21), {}, joint("VCircMale", 300)},
           {500, {"VCircMale"}, record(500), {}, joint("VCircMale", 300)}},
          {{"SE", "DB", "STR(DB)\xA7STRID(diameter4)", "DB595"}}};
}

std::string RectBoxItems(int jointType) {
  return DwgDoubles({90, 500, 450, 595, 480, 440, 600}) + DwgDoubles({200, 315}) +
         DwgDoubles({350, 120, 25, 12, 260, 170}) + DwgInt(jointType);
}

// A turned face (a quarter of a radian) and a combination text; the spigot's end lies
// 90 + 500 - 260 out, its axis 170 below the box's top (507). A record of version 500
// holds the text but no turn.
Row RectBoxDiffuserRow() {
  auto joint = [](const char* kind) {
    return std::vector<Joint>{{0, kind, 200, AcGePoint3d(330, 0, 337), kAhead, kLeft}};
  };
  auto record = [](int version) {
    return TerminalPartOf(version) + CombinationPartOf(version, "Plenum") + RectBoxItems(1);
  };
  Row row{"VRectDiffusorCircBox",
          "VTerminalCombination",
          nullptr,
          {"diameter1", "diameter2", "distance1", "distance2", "height1", "height2", "height3", "height4", "length1",
           "length2", "length3", "length4", "width1", "width2", "width3"},
          {{"length1", 90},
           {"length2", 500},
           {"length3", 450},
           {"length4", 595},
           {"width1", 480},
           {"width2", 440},
           {"width3", 600},
           {"diameter1", 200},
           {"diameter2", 315},
           {"height1", 350},
           {"height2", 120},
           {"height3", 25},
           {"height4", 12},
           {"distance1", 260},
           {"distance2", 170}},
          {},
          false,
          {},
          joint("VCircMale"),
          TerminalDefaults() + CombinationPartOf(600, "Plenum", 0.25) + RectBoxItems(0),
          kChainBody,
          {{11, {}, record(11), {}, joint("VCircFemale")},
           {12, {"VCircMale"}, record(12), {}, joint("VCircMale")},
           {500, {"VCircMale"}, record(500), {}, joint("VCircMale")}},
          {{"SE", "DB", "STR(DB)\xA7STRID(width3)", "DB600"}}};
  row.shape = [](MvProduct& product) {
    auto& box = dynamic_cast<VRectDiffusorCircBox&>(product);
    box.combinationText = "Plenum";
    box.boxRotation = 0.25;
  };
  return row;
}

std::string SideDiffuserItems(int jointType) {
  return DwgDoubles({160}) + DwgDoubles({250, 20, 500, 595, 60, 480, 600}) + DwgInt(jointType) + DwgDoubles({130});
}

// The spigot's end lies 480/2 + 60 out, its axis 130 below the top (270). The stored
// name, which the class keeps while it has no diagram, stands for any pattern.
Row SideDiffuserRow() {
  auto joint = [](const char* kind) {
    return std::vector<Joint>{{0, kind, 160, AcGePoint3d(300, 0, 140), kAhead, kLeft}};
  };
  Row row{"VRectDiffusorCircSide",
          "VTerminal",
          nullptr,
          {"diameter", "distance", "height1", "height2", "length", "length1", "length2", "width1", "width2"},
          {{"diameter", 160},
           {"height1", 250},
           {"height2", 20},
           {"width1", 500},
           {"width2", 595},
           {"length", 60},
           {"length1", 480},
           {"length2", 600},
           {"distance", 130}},
          {},
          false,
          {},
          joint("VCircMale"),
          TerminalDefaults() + SideDiffuserItems(0),
          kChainBody,
          GenderRecords(joint, TerminalPartOf(11) + SideDiffuserItems(1), OldTerminalPart() + SideDiffuserItems(1)),
          {{"SE", "SD", "STR(SD)\xA7STRID(diameter)", "ABCD-400-160-1-X"}}};
  row.shape = [](MvProduct& product) { product.productSizeName = "ABCD-400-160-1-X"; };
  return row;
}

std::string CylinderDiffuserItems(int version, int jointType) {
  return DwgDoubles({125, 300}) + DwgDoubles({50, 400}) + DwgInt(jointType) +
         (version >= 3 ? DwgDoubles({150}) : std::string());
}

// The spigot's end lies 300/2 + 50 out, its axis 150 below the top (400); a record of
// version 2 puts it at half the height.
Row CylinderDiffuserRow() {
  auto joint = [](const char* kind, double z) {
    return std::vector<Joint>{{0, kind, 125, AcGePoint3d(200, 0, z), kAhead, kLeft}};
  };
  return {"VCircDiffusorCircCyl",
          "VTerminal",
          nullptr,
          {"diameter", "diameter3", "distance", "height1", "length"},
          {{"diameter", 125}, {"diameter3", 300}, {"length", 50}, {"height1", 400}, {"distance", 150}},
          {},
          false,
          {},
          joint("VCircMale", 250),
          TerminalDefaults() + CylinderDiffuserItems(600, 0),
          kChainBody,
          {{2, {}, TerminalPartOf(2) + CylinderDiffuserItems(2, 1), {}, joint("VCircFemale", 200)},
           {11, {}, TerminalPartOf(11) + CylinderDiffuserItems(11, 1), {}, joint("VCircFemale", 250)},
           {12, {"VCircMale"}, OldTerminalPart() + CylinderDiffuserItems(12, 1), {}, joint("VCircMale", 250)}},
          {{"SE", "CC", "STR(CC)\xA7STRID(diameter3)", "CC300"}}};
}

// The flanged connection, 400 by 200, lies on the body's wall (560/2 out), its axis
// 50 + 100 below the top (500). Reading never makes the joint anew: a slip end a record
// of version 12 files stays and is placed. The stored name stands for any pattern.
Row RectSideDiffuserRow() {
  const std::string own = DwgRectSection(200, 400) + DwgDoubles({500, 50, 595, 550, 600, 560});
  auto joint = [](const char* kind) {
    return std::vector<Joint>{{0, kind, 200, AcGePoint3d(280, 0, 350), kAhead, kLeft, 400}};
  };
  Row row{"VRectDiffusorRectSide",
          "VTerminal",
          nullptr,
          {"height", "height2", "length1", "length2", "major", "minor", "width1", "width2"},
          {{"major", 400},
           {"minor", 200},
           {"height", 500},
           {"height2", 50},
           {"width1", 595},
           {"width2", 550},
           {"length1", 600},
           {"length2", 560}},
          {},
          false,
          {},
          joint("VRectFlanged"),
          TerminalDefaults() + own,
          kChainBody,
          {{11, {}, TerminalPartOf(11) + own, {}, joint("VRectFlanged")},
           {12, {"VRectSlipEnd"}, OldTerminalPart() + own, {}, joint("VRectSlipEnd")}},
          {{"SE", "RS", "STR(RS)\xA7STRID(major)", "RS 400x200"}}};
  row.shape = [](MvProduct& product) { product.productSizeName = "RS 400x200"; };
  return row;
}

// The silencer's male joint at the origin facing -x, made anew by every reading, even
// where a record of version 12 files a female one. A two-word product code moves its
// second word behind the sizes.
Row NetSilencerRow() {
  const std::string own = DwgDoubles({125, 250}) + DwgDoubles({400});
  const std::vector<Joint> joint = {{0, "VCircMale", 125, kOrigin, AcGeVector3d(-1, 0, 0), AcGeVector3d(0, -1, 0)}};
  return {"VCircNetSilencer",
          "VTerminal",
          nullptr,
          {"diameter1", "diameter2", "length"},
          {{"diameter1", 125}, {"diameter2", 250}, {"length", 400}},
          {},
          false,
          {},
          joint,
          TerminalDefaults() + own,
          kChainBody,
          {{11, {}, TerminalPartOf(11) + own, {}, joint}, {12, {"VCircFemale"}, OldTerminalPart() + own, {}, joint}},
          {{"SE", "A 125", "STR(A 125-)\xA7STRID(diameter2)", "A-250 125"}}};
}

// A low-impulse unit: a terminal whose chain the body draws.
Row LowImpulsRow(const char* className, std::vector<std::string> names, MvObject::DataMap sample,
                 std::vector<Joint> joints, const std::string& items, std::vector<OldRecord> oldRecords,
                 DimensionName name) {
  return {className, "VTerminal", nullptr, std::move(names), std::move(sample), {}, false, {}, std::move(joints),
          TerminalDefaults() + items, kChainBody, std::move(oldRecords), {name}};
}

// A unit on a circular duct: its joint after the sample (joint type 0) is male; the
// records give joint type 1, so that one older than version 12 makes a female joint
// while one of version 12 keeps the male joint it files.
Row CircLowImpulsRow(const char* className, std::vector<std::string> names, MvObject::DataMap sample,
                     DiffuserJoint joint, std::string (*items)(int jointType), DimensionName name) {
  return LowImpulsRow(className, std::move(names), std::move(sample), joint("VCircMale"), items(0),
                      GenderRecords(joint, TerminalPartOf(11) + items(1), OldTerminalPart() + items(1)), name);
}

// A unit on a rectangular duct, whose joint is a VRectFlanged: a record older than
// version 12 makes it anew, one of version 12 keeps the slip end it files.
Row RectLowImpulsRow(const char* className, std::vector<std::string> names, MvObject::DataMap sample,
                     DiffuserJoint joint, const std::string& items, DimensionName name) {
  return LowImpulsRow(className, std::move(names), std::move(sample), joint("VRectFlanged"), items,
                      {{11, {}, TerminalPartOf(11) + items, {}, joint("VRectFlanged")},
                       {12, {"VRectSlipEnd"}, OldTerminalPart() + items, {}, joint("VRectSlipEnd")}},
                      name);
}

// A joint facing up, its second axis +x, and one facing +x out of the back, its second
// axis +y.
Joint UpJoint(const char* kind, double size, const AcGePoint3d& at, double width = 0) {
  return {0, kind, size, at, kUp, kAhead, width};
}
Joint BackJoint(const char* kind, double size, const AcGePoint3d& at) { return {0, kind, size, at, kAhead, kLeft}; }

// The corner unit's spigot of 160 stands over the origin on the 300 high body, 120
// high; spare is filed as 0, between angle and height1.
std::string CornerItems(int jointType) {
  return DwgDoubles({160, 400}) + DwgDoubles({50, 900, 90, 0, 120, 300}) + DwgInt(jointType);
}

Row CornerLowImpulsRow() {
  return CircLowImpulsRow(
      "VLowImpulsCornerCirc", {"angle", "diameter1", "diameter2", "height1", "height2", "width1", "width2"},
      {{"diameter1", 160}, {"diameter2", 400}, {"width1", 50}, {"width2", 900}, {"angle", 90}, {"height1", 120},
       {"height2", 300}},
      [](const char* kind) { return std::vector<Joint>{UpJoint(kind, 160, AcGePoint3d(0, 0, 420))}; }, CornerItems,
      {"SE", "LC", "STR(LC)\xA7STRID(width2)", "LC900"});
}

// The cylinder's spigot of 125 stands 150 in from the body's edge at 250.
std::string CylinderLowImpulsItems(int jointType) {
  return DwgDoubles({125, 500}) + DwgDoubles({150, 80, 350}) + DwgInt(jointType);
}

Row CylinderLowImpulsRow() {
  return CircLowImpulsRow(
      "VLowImpulsCirc", {"diameter1", "diameter2", "distance", "height1", "height2"},
      {{"diameter1", 125}, {"diameter2", 500}, {"distance", 150}, {"height1", 80}, {"height2", 350}},
      [](const char* kind) { return std::vector<Joint>{UpJoint(kind, 125, AcGePoint3d(100, 0, 430))}; },
      CylinderLowImpulsItems, {"SE", "LZ", "STR(LZ)\xA7STRID(diameter2)", "LZ500"});
}

// The semicircular units: a front of radius 280 before a straight part 600 wide, 250
// deep and 400 high; a spigot of 200, 150 long, whose axis lies 120 from the back (Top)
// or below the top (Back).
const std::vector<std::string> kHalfCircNames = {"diameter", "distance", "height", "length1",
                                                 "length2",  "radius",   "width"};
const MvObject::DataMap kHalfCircSample = {{"width", 600},   {"diameter", 200}, {"radius", 280}, {"length1", 150},
                                           {"length2", 250}, {"height", 400},   {"distance", 120}};

std::string HalfCircItems(int jointType) {
  return DwgDoubles({600}) + DwgDoubles({200}) + DwgDoubles({280, 150, 250, 400, 120}) + DwgInt(jointType);
}

// The quarter-circle units: a body of radius 500 and 300 high, a spigot of 160, 110
// long, whose axis lies 200 from each flat side (Top) or below the top (Back).
const std::vector<std::string> kQuartCircNames = {"diameter", "distance", "height", "length", "width"};
const MvObject::DataMap kQuartCircSample = {
    {"width", 500}, {"diameter", 160}, {"length", 110}, {"height", 300}, {"distance", 200}};

std::string QuartCircItems(int jointType) {
  return DwgDoubles({500}) + DwgDoubles({160}) + DwgDoubles({110, 300, 200}) + DwgInt(jointType);
}

// The box on a circular duct: 800 along x, 450 along y, 260 high, and a cone 140 high
// from 315 to 200, its axis 300 in from the +x end.
std::string BoxCircItems(int jointType) {
  return DwgDoubles({200, 315}) + DwgDoubles({800, 450, 300, 140, 260}) + DwgInt(jointType);
}

Row BoxCircLowImpulsRow() {
  return CircLowImpulsRow(
      "VLowImpulsBoxCirc", {"diameter1", "diameter2", "distance", "height1", "height2", "length", "width"},
      {{"width", 800},
       {"length", 450},
       {"distance", 300},
       {"diameter1", 200},
       {"diameter2", 315},
       {"height1", 140},
       {"height2", 260}},
      [](const char* kind) { return std::vector<Joint>{UpJoint(kind, 200, AcGePoint3d(100, 0, 400))}; },
      BoxCircItems, {"SE", "LB", "STR(LB)\xA7STRID(width)", "LB800"});
}

// The collar of 300 (major, its height, along y) by 200 (minor, its width, along x)
// stands on the main box 900 long, its +x side 100 in from the box's end.
Row BoxRectLowImpulsRow() {
  return RectLowImpulsRow(
      "VLowImpulsBoxRect",
      {"distance", "height1", "height2", "height3", "length1", "length2", "major", "minor", "width1", "width2"},
      {{"major", 300},
       {"minor", 200},
       {"distance", 100},
       {"length1", 900},
       {"length2", 250},
       {"width1", 500},
       {"width2", 350},
       {"height1", 80},
       {"height2", 400},
       {"height3", 150}},
      [](const char* kind) { return std::vector<Joint>{UpJoint(kind, 300, AcGePoint3d(250, 0, 480), 200)}; },
      DwgRectSection(300, 200) + DwgDoubles({100, 900, 250, 500, 350, 80, 400, 150}),
      {"SE", "LR", "STR(LR)\xA7STRID(length1)", "LR900"});
}

// The collar of 400 (major, its height, along x) by 150 (minor, its width, along y) is
// flush with the +y side of the box, 500 ("width") along y and 700 ("length") along x.
Row RectLowImpulsRow() {
  return RectLowImpulsRow(
      "VLowImpulsRect", {"height1", "height2", "length", "major", "minor", "width"},
      {{"major", 400}, {"minor", 150}, {"width", 500}, {"length", 700}, {"height1", 90}, {"height2", 300}},
      [](const char* kind) { return std::vector<Joint>{{0, kind, 400, AcGePoint3d(0, 175, 390), kUp, kLeft, 150}}; },
      DwgRectSection(400, 150) + DwgRectSection(500, 700) + DwgDoubles({90, 300}),
      {"SE", "LQ", "STR(LQ)\xA7STRID(length)", "LQ700"});
}

// The collar of 350 (major, its width, along x) by 120 (minor, its height, along y) is
// centred on the box; the bulge of radius 1000 spans the box's 800.
Row BulgeRectLowImpulsRow() {
  return RectLowImpulsRow(
      "VLowImpulsBulgeRect", {"height", "height1", "length", "major", "minor", "radius", "width1"},
      {{"major", 350}, {"minor", 120}, {"length", 800}, {"radius", 1000}, {"width1", 400}, {"height", 250},
       {"height1", 60}},
      [](const char* kind) { return std::vector<Joint>{UpJoint(kind, 120, AcGePoint3d(0, 0, 310), 350)}; },
      DwgRectSection(120, 350) + DwgDoubles({800, 1000, 400, 250, 60}),
      {"SE", "LU", "STR(LU)\xA7STRID(radius)", "LU1000"});
}

// The box grilles: a box 800 long, 500 wide and 300 high, a plate 30 thick, 560 by 360,
// and a spigot of 200, 100 long. The records give joint type 1, so that a record older
// than version 12 makes a female joint while one of version 12 keeps the male joint it
// files; a record up to version 8 has no combination part.
std::string BoxGrilleItems(int jointType) {
  return DwgDoubles({800, 30, 100}) + DwgDoubles({500, 560}) + DwgDoubles({200}) + DwgDoubles({300, 360}) +
         DwgInt(jointType);
}

const std::vector<std::string> kBoxGrilleNames = {"diameter", "height1", "height2", "length",
                                                  "length1",  "length2", "width1",  "width2"};
const MvObject::DataMap kBoxGrilleSample = {{"length1", 800}, {"length2", 30},  {"length", 100},
                                            {"width1", 500},  {"width2", 560},  {"diameter", 200},
                                            {"height1", 300}, {"height2", 360}};

Row BoxGrilleRow(const char* className, DiffuserJoint joint, const char* idName, const char* name) {
  auto record = [](int version) {
    return TerminalPartOf(version) + CombinationPartOf(version > 8 ? version : 0, "Box") + BoxGrilleItems(1);
  };
  return {className,
          "VTerminalCombination",
          nullptr,
          kBoxGrilleNames,
          kBoxGrilleSample,
          {},
          false,
          {},
          joint("VCircMale"),
          TerminalDefaults() + CombinationPartOf(600) + BoxGrilleItems(0),
          kChainBody,
          {{8, {}, record(8), {}, joint("VCircFemale")},
           {9, {}, record(9), {}, joint("VCircFemale")},
           {12, {"VCircMale"}, record(12), {}, joint("VCircMale")}},
          {{"SE", "GB", idName, name}}};
}

// The side spigot's axis 250 + 100 in from the back end (400), at the box's half height,
// its end 250 + 100 out: at x 50 with length3, at x 0 for a record without it (before
// version 21), which centres the spigot on the side. A turned box and a combination text
// change nothing.
Row SideBoxGrilleRow() {
  auto joint = [](const char* kind, double x) {
    return std::vector<Joint>{{0, kind, 200, AcGePoint3d(x, 350, 150), kLeft, kAhead}};
  };
  auto record = [](int version) {
    return TerminalPartOf(version) + CombinationPartOf(version > 8 ? version : 0, "Box") + BoxGrilleItems(1) +
           (version >= 21 ? DwgDoubles({250}) : std::string());
  };
  MvObject::DataMap sample = kBoxGrilleSample;
  sample["length3"] = 250;
  Row row{"VGrillCircBoxSide",
          "VTerminalCombination",
          nullptr,
          {"diameter", "height1", "height2", "length", "length1", "length2", "length3", "width1", "width2"},
          sample,
          {},
          false,
          {},
          joint("VCircMale", 50),
          TerminalDefaults() + CombinationPartOf(600, "Box", 0.5) + BoxGrilleItems(0) + DwgDoubles({250}),
          kChainBody,
          {{8, {}, record(8), {}, joint("VCircFemale", 0)},
           {9, {}, record(9), {}, joint("VCircFemale", 0)},
           {11, {}, record(11), {}, joint("VCircFemale", 0)},
           {12, {"VCircMale"}, record(12), {}, joint("VCircMale", 0)},
           {20, {"VCircMale"}, record(20), {}, joint("VCircMale", 0)},
           {21, {"VCircMale"}, record(21), {}, joint("VCircMale", 50)}},
          {{"SE", "GB", "STR(GB)\xA7STRID(length3)", "GB250"}}};
  row.shape = [](MvProduct& product) {
    auto& grille = dynamic_cast<MvBoxGrille&>(product);
    grille.combinationText = "Box";
    grille.boxRotation = 0.5;
  };
  return row;
}

// The saddle on a duct of 250: its grasp joint a quarter of the diameter out, facing the
// duct axis. Every reading makes the grasp joint anew, whatever joint the record files;
// the first further value is filed from version 28, the second from 600.
Row GrillSaddleRow() {
  const std::string sizes = DwgDoubles({20, 40, 325}) + DwgDoubles({250}) + DwgDoubles({125});
  const std::vector<Joint> joint = {
      {0, "VCircGrasp", 250, AcGePoint3d(0, 62.5, 0), AcGeVector3d(0, -1, 0), kAhead}};
  Row row{"VGrillCircSaddle",
          "VTerminal",
          nullptr,
          {"diameter", "height", "length1", "length2", "width"},
          {{"length1", 20}, {"length2", 40}, {"width", 325}, {"diameter", 250}, {"height", 125}},
          {},
          false,
          {},
          joint,
          TerminalDefaults() + sizes + DwgDoubles({7, 3}),
          kChainBody,
          {{11, {}, TerminalPartOf(11) + sizes, {}, joint},
           {27, {"VCircMale"}, TerminalPartOf(27) + sizes, {}, joint},
           {28, {"VCircMale"}, TerminalPartOf(28) + sizes + DwgDoubles({7}), {}, joint},
           {599, {"VCircMale"}, TerminalPartOf(599) + sizes + DwgDoubles({7}), {}, joint}},
          {{"SE", "GS", "STR(GS)\xA7STRID(width)", "GS325"}}};
  row.shape = [](MvProduct& product) {
    auto& grille = dynamic_cast<VGrillCircSaddle&>(product);
    grille.extra = 7;
    grille.extra2 = 3;
  };
  return row;
}

// The rectangular grille's flanged joint of the neck, 200 (minor) by 400 (major), at the
// origin facing +x, where no flange move shifts it.
Row GrillRectRow() {
  const std::string own = DwgDoubles({250, 450, 150, 20, 200, 400});
  auto joint = [](const char* kind) { return std::vector<Joint>{{0, kind, 200, kOrigin, kAhead, kLeft, 400}}; };
  Row row{"VGrillRect",
          "VTerminal",
          nullptr,
          {"height", "length1", "length2", "major", "minor", "width"},
          {{"height", 250}, {"width", 450}, {"length1", 150}, {"length2", 20}, {"minor", 200}, {"major", 400}},
          {},
          false,
          {},
          joint("VRectFlanged"),
          TerminalDefaults() + own,
          kChainBody,
          {{11, {}, TerminalPartOf(11) + own, {}, joint("VRectFlanged")},
           {12, {"VRectSlipEnd"}, OldTerminalPart() + own, {}, joint("VRectSlipEnd")}},
          {{"SE", "GR", "STR(GR)\xA7STRID(width)", "GR450"}}};
  row.flangeMove = 0;
  return row;
}

// The refuse extractor's transfer end tops the stub, 100 + 150 + 400 up, over the
// transition's middle 200 off the box's: a record older than version 12 makes it anew,
// one of version 12 keeps the joint it files.
Row RefuseExtractorRow() {
  const std::string own = DwgDoubles({100, 150, 400, 600, 200, 500}) + DwgDoubles({160});
  auto joint = [](const char* kind) {
    return std::vector<Joint>{{0, kind, 160, AcGePoint3d(0, 200, 650), kUp, kAhead}};
  };
  return {"VRefuseExtractor",
          "VTerminal",
          nullptr,
          {"diameter", "height1", "height2", "height3", "length", "length2", "width"},
          {{"height1", 100},
           {"height2", 150},
           {"height3", 400},
           {"length", 600},
           {"length2", 200},
           {"width", 500},
           {"diameter", 160}},
          {},
          false,
          {},
          joint("VTransferEnd"),
          TerminalDefaults() + own,
          kChainBody,
          {{11, {}, TerminalPartOf(11) + own, {}, joint("VTransferEnd")},
           {12, {"VCircMale"}, OldTerminalPart() + own, {}, joint("VCircMale")}},
          {{"SE", "RE", "STR(RE)\xA7STRID(width)", "RE500"}}};
}

// A circular roof hood on a duct end of 250, its joint at the origin facing down.
Row CircRoofRow(const char* className, std::vector<std::string> names, MvObject::DataMap sample,
                std::string (*items)(int jointType)) {
  auto joint = [](const char* kind) { return std::vector<Joint>{{0, kind, 250, kOrigin, kDown, kAhead}}; };
  return {className,
          "VTerminal",
          nullptr,
          std::move(names),
          std::move(sample),
          {},
          false,
          {},
          joint("VCircMale"),
          TerminalDefaults() + items(0),
          kChainBody,
          GenderRecords(joint, TerminalPartOf(11) + items(1), OldTerminalPart() + items(1)),
          {{"SE", "RT", "STR(RT)\xA7STRID(diameter1)", "RT400"}}};
}

std::string CircRoofItems(int jointType) {
  return DwgDoubles({400, 250}) + DwgDoubles({300, 200, 800}) + DwgInt(jointType);
}
std::string AngledRoofItems(int jointType) {
  return DwgDoubles({400, 250}) + DwgDoubles({300, 200}) + DwgInt(jointType);
}
std::string JetRoofItems(int jointType) { return DwgDoubles({400, 250}) + DwgDoubles({600}) + DwgInt(jointType); }

// A rectangular roof hood on a duct end of 400 (width, along x) by 200: its flanged joint
// at the origin facing down. Reading never makes the joint anew: a slip end a record
// files stays. A record before version 500 ends after the lower box's length.
Row RectRoofRow(const char* className, const char* parent, bool abstract = false) {
  const std::string lower = DwgRectSection(200, 400) + DwgDoubles({150});
  auto joint = [](const char* kind) { return std::vector<Joint>{{0, kind, 200, kOrigin, kDown, kAhead, 400}}; };
  Row row{className,
          parent,
          nullptr,
          {"height", "height1", "length", "length1", "width", "width1"},
          {{"width", 400}, {"height", 200}, {"length", 150}, {"width1", 500}, {"height1", 300}, {"length1", 120}},
          {},
          false,
          {},
          joint("VRectFlanged"),
          TerminalDefaults() + lower + DwgDoubles({500, 300, 120}),
          kChainBody,
          {{11, {}, TerminalPartOf(11) + lower, {}, joint("VRectFlanged")},
           {499, {"VRectSlipEnd"}, TerminalPartOf(499) + lower, {}, joint("VRectSlipEnd")},
           {500, {"VRectSlipEnd"}, TerminalPartOf(500) + lower + DwgDoubles({500, 300, 120}), {},
            joint("VRectSlipEnd")}},
          {{"SE", "RR", "STR(RR)\xA7STRID(width1)", "RR500"}}};
  row.abstract = abstract;
  // The base draws nothing (its chain is empty): no body to check.
  if (abstract) {
    row.body = kBodyUnchecked;
    row.bodyRefused = true;
  }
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
          NozzleTubeRow(),
          CircDiffuserRow("VCircDiffusorCirc", "VTerminal", {"SE", "CD", "STR(CD)\xA7STRID(diameter1)", "CD160"}),
          RectDiffuserRow(),
          CircBoxDiffuserRow(),
          RectBoxDiffuserRow(),
          SideDiffuserRow(),
          CylinderDiffuserRow(),
          RectSideDiffuserRow(),
          CircDiffuserRow("VCircNetGrille", "VCircDiffusorCirc", {"SE", "NG", "STR(NG)\xA7STRID(height1)", "NG50"}),
          NetSilencerRow(),
          CornerLowImpulsRow(),
          CylinderLowImpulsRow(),
          CircLowImpulsRow(
              "VLowImpulsHalfCircTop", kHalfCircNames, kHalfCircSample,
              [](const char* kind) { return std::vector<Joint>{UpJoint(kind, 200, AcGePoint3d(-120, 0, 550))}; },
              HalfCircItems, {"SE", "LH", "STR(LH)\xA7STRID(radius)", "LH280"}),
          CircLowImpulsRow(
              "VLowImpulsHalfCircBack", kHalfCircNames, kHalfCircSample,
              [](const char* kind) { return std::vector<Joint>{BackJoint(kind, 200, AcGePoint3d(150, 0, 280))}; },
              HalfCircItems, {"SE", "LH", "STR(LH)\xA7STRID(length2)", "LH250"}),
          CircLowImpulsRow(
              "VLowImpulsQuartCircTop", kQuartCircNames, kQuartCircSample,
              [](const char* kind) { return std::vector<Joint>{UpJoint(kind, 160, AcGePoint3d(-200, 200, 410))}; },
              QuartCircItems, {"SE", "LK", "STR(LK)\xA7STRID(width)", "LK500"}),
          CircLowImpulsRow(
              "VLowImpulsQuartCircBack", kQuartCircNames, kQuartCircSample,
              [](const char* kind) { return std::vector<Joint>{BackJoint(kind, 160, AcGePoint3d(110, 250, 100))}; },
              QuartCircItems, {"SE", "LK", "STR(LK)\xA7STRID(height)", "LK300"}),
          BoxCircLowImpulsRow(),
          BoxRectLowImpulsRow(),
          RectLowImpulsRow(),
          BulgeRectLowImpulsRow(),
          SideBoxGrilleRow(),
          BoxGrilleRow(
              "VGrillCircBoxBack",
              [](const char* kind) { return std::vector<Joint>{BackJoint(kind, 200, AcGePoint3d(500, 0, 150))}; },
              "STR(GB)\xA7STRID(length1)", "GB800"),
          BoxGrilleRow(
              "VGrillCircBoxTop",
              [](const char* kind) { return std::vector<Joint>{UpJoint(kind, 200, AcGePoint3d(0, 0, 400))}; },
              "STR(GB)\xA7STRID(width2)", "GB560"),
          GrillSaddleRow(),
          GrillRectRow(),
          RefuseExtractorRow(),
          CircRoofRow("VCircRoofTop", {"diameter1", "diameter2", "height1", "height2", "height3"},
                      {{"diameter1", 400}, {"diameter2", 250}, {"height1", 300}, {"height2", 200}, {"height3", 800}},
                      CircRoofItems),
          CircRoofRow("VCircAngledRoofTop", {"diameter1", "diameter2", "height1", "height2"},
                      {{"diameter1", 400}, {"diameter2", 250}, {"height1", 300}, {"height2", 200}}, AngledRoofItems),
          CircRoofRow("VCircJetRoofTop", {"diameter1", "diameter2", "height"},
                      {{"diameter1", 400}, {"diameter2", 250}, {"height", 600}}, JetRoofItems),
          RectRoofRow("VRectRoofTop", "VTerminal", true),
          RectRoofRow("VRectBoxRoofTop", "VRectRoofTop"),
          RectRoofRow("VRectBoxAngledRoofTop", "VRectRoofTop")};
}

INSTANTIATE_TEST_SUITE_P(Terminals, ProductKit, ::testing::ValuesIn(TerminalRows()), RowName);

TEST(TerminalKitInCadhost, EveryRecordComesBackFromTheHost) { ExpectRecordsSurviveCadhost(TerminalRows()); }

TEST(TerminalKitNames, InEveryCountry) { ExpectDimensionNamesInEveryCountry("TerminalKitNamesIn", TerminalRows()); }

TEST(TerminalKitNamesIn, DISABLED_SE) { ExpectDimensionNames(TerminalRows()); }

}  // namespace
}  // namespace kit
