// The kit's rows of the circular product classes.
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "products/kit/ProductKit.h"

namespace kit {
namespace {

const AcGeVector3d kBack(-1, 0, 0), kDown(0, -1, 0), kAhead(1, 0, 0), kUp(0, 1, 0);

// Joints 0 and 1 of a straight piece, half from its middle.
std::vector<Joint> StraightEnds(const char* kind, double diameter, double half) {
  return {{0, kind, diameter, AcGePoint3d(-half, 0, 0), kBack, kDown},
          {1, kind, diameter, AcGePoint3d(half, 0, 0), kAhead, kUp}};
}

// The one joint of a cap, half its length back from its middle.
std::vector<Joint> CapEnd(const char* kind, double diameter, double half) {
  return {{0, kind, diameter, AcGePoint3d(-half, 0, 0), kBack, kDown}};
}

// A name of the diameter and a tenth of a measure: whole in most installations, with
// one decimal in the US.
std::vector<DimensionName> Names(const char* model, const char* pattern, const char* elsewhere, const char* us) {
  return {{"SE", model, pattern, elsewhere}, {"DK", model, pattern, elsewhere}, {"US", model, pattern, us}};
}

// Joints 0 and 1 of a piece from 250 to 200, length 100, joint 1 lifted by lift.
std::vector<Joint> ReducingEnds(const char* start, const char* end, double lift) {
  return {{0, start, 250, AcGePoint3d(-50, 0, 0), kBack, kDown}, {1, end, 200, AcGePoint3d(50, 0, lift), kAhead, kUp}};
}

// A reducing piece from 250 to 200, length 100, joint type 0, at that body position.
Row Reducing(const char* className, const char* parent, int body, double lift) {
  return {className, parent, nullptr, {"diameter1", "diameter2", "length"},
          {{"diameter1", 250}, {"diameter2", 200}, {"length", 100}}, {250, 200, 100}, true,
          {{0, {"diameter1", ""}}, {1, {"diameter2", ""}}}, ReducingEnds("VCircMale", "VCircMale", lift),
          DwgDoubles({250, 200, 100}) + DwgInt(0), body,
          // Before version 12 the joints are made again from the filed type.
          {{11, {}, DwgDoubles({250, 200, 100}) + DwgInt(2), {250, 200, 100},
            ReducingEnds("VCircFemale", "VCircFemale", lift)}},
          Names("AXR", "STR(AXR)\xA7STRID(diameter1)\xA7STR(-)\xA7STRID(diameter2)", "AXR250-200", "AXR250-200")};
}

constexpr double kRight = std::numbers::pi / 2;
const double kHalf = std::sqrt(0.5);

// Joints 0 and 1 of a quarter bend of that radius whose leg at joint 0 is longer by
// extension: joint 1 on the x axis facing -y, joint 0 on the y axis facing -x.
std::vector<Joint> QuarterBendEnds(double diameter, double radius, double extension) {
  return {{0, "VCircMale", diameter, AcGePoint3d(-extension, radius, 0), kBack, kDown},
          {1, "VCircMale", diameter, AcGePoint3d(radius, 0, 0), kDown, kBack}};
}

// A bend of Ø200, legs 150 (joint 0) and 100 (joint 1), a right angle: radius 100.
Row Bend(const char* className, const char* parent, int body) {
  return {className, parent, nullptr, {"angle", "diameter1", "length", "length1"},
          {{"diameter1", 200}, {"length", 150}, {"length1", 100}, {"angle", kRight}}, {200, 100, kRight, 150}, true,
          {{0, {"diameter1", ""}}, {1, {"diameter1", ""}}}, QuarterBendEnds(200, 100, 50),
          DwgDoubles({200, 150, kRight, 100}), body,
          // Up to version 500 no length1 is filed: it is the length.
          {{500, {}, DwgDoubles({200, 150, kRight}), {200, 150, kRight, 150}, QuarterBendEnds(200, 150, 0)}},
          // An angle is named in degrees.
          Names("AXB", "STR(AXB)\xA7STRID(angle)\xA7STR(-)\xA7STRID(diameter1)", "AXB90-200", "AXB90-200")};
}

// A cleaning bend of Ø200 with a branch of Ø160, legs 100, length3 150, a right angle;
// its cleaning joint as given.
Row CleanBend(const char* className, const char* parent, int body, const Joint& cleaning) {
  std::vector<Joint> joints = QuarterBendEnds(200, 100, 0);
  joints.push_back(cleaning);
  return {className, parent, nullptr, {"angle", "diameter1", "diameter3", "length", "length3"},
          {{"diameter1", 200}, {"diameter3", 160}, {"length", 100}, {"length3", 150}, {"angle", kRight}},
          {200, 160, 100, 150, kRight}, true,
          {{0, {"diameter1", ""}}, {1, {"diameter1", ""}}, {2, {"diameter3", ""}}}, joints,
          DwgDoubles({200, 160, 100, 150, kRight}), body, {},
          Names("AXCB", "STR(AXCB)\xA7STRID(diameter1)\xA7STR(/)\xA7STRID(diameter3)", "AXCB200/160",
                "AXCB200/160")};
}

// A branch joint at that point whose axis leaves the main axis at angle (mirrored: to
// the -y side).
Joint Branch(int index, double diameter, const AcGePoint3d& at, double angle, bool mirrored = false) {
  const double side = mirrored ? -1 : 1;
  return {index, "VCircMale", diameter, at, AcGeVector3d(std::cos(angle), side * std::sin(angle), 0),
          AcGeVector3d(std::cos(angle + kRight), side * std::sin(angle + kRight), 0)};
}

// The main run of a tee or cross of length 600: inlet of 300 at joint 0, outlet at 2.
std::vector<Joint> MainRun(double outlet) {
  return {{0, "VCircMale", 300, AcGePoint3d(-300, 0, 0), kBack, kUp},
          {2, "VCircMale", outlet, AcGePoint3d(300, 0, 0), kAhead, kUp}};
}

std::vector<Joint> With(std::vector<Joint> joints, std::initializer_list<Joint> more) {
  joints.insert(joints.end(), more);
  return joints;
}

// A tee 300/250/200, length 600, its right-angled branch 260 from the branch point at
// 280 from the inlet end, the branch lifted by lift.
Row Tee(const char* className, const char* parent, int body, double lift) {
  return {className, parent, nullptr,
          {"angle", "bootAngle", "diameter1", "diameter2", "diameter3", "length", "length3", "length4"},
          {{"diameter1", 300}, {"diameter2", 250}, {"diameter3", 200}, {"length", 600}, {"length3", 260},
           {"length4", 280}, {"angle", kRight}, {"bootAngle", 0.5}},
          {300, 600, 200, 260, 0.5, 250, 280, kRight}, true,
          {{0, {"diameter1", ""}}, {1, {"diameter3", ""}}, {2, {"diameter2", ""}}},
          With(MainRun(250), {Branch(1, 200, AcGePoint3d(-20, 260, lift), kRight)}),
          DwgDoubles({300, 200, 600, 260, 0.5, 250, 280, kRight}), body,
          // Older records lack measures: the defaults give the outlet the inlet's
          // diameter, a right angle and the branch point in the middle.
          {{5, {}, DwgDoubles({300, 200, 600, 260}), {300, 600, 200, 260, 0, 300, 300, kRight},
            With(MainRun(300), {Branch(1, 200, AcGePoint3d(0, 260, lift), kRight)})},
           {11, {}, DwgDoubles({300, 200, 600, 260, 0.5}), {300, 600, 200, 260, 0.5, 300, 300, kRight},
            With(MainRun(300), {Branch(1, 200, AcGePoint3d(0, 260, lift), kRight)})}},
          Names("AXT", "STR(AXT)\xA7STRID(diameter1)\xA7STR(-)\xA7STRID(diameter3)", "AXT300-200", "AXT300-200")};
}

// A cross 300/250 with branches 200 and 160, otherwise as the tee; its outlet of that
// diameter, its branches lifted by lift.
Row Cross(const char* className, const char* parent, int body, double outlet, double lift) {
  return {className, parent, nullptr,
          {"angle", "diameter1", "diameter2", "diameter3", "diameter4", "length", "length3", "length4"},
          {{"diameter1", 300}, {"diameter2", 250}, {"diameter3", 200}, {"diameter4", 160}, {"length", 600},
           {"length3", 260}, {"length4", 280}, {"angle", kRight}},
          {300, 250, 200, 160, 600, 260, 280, kRight}, true,
          {{0, {"diameter1", ""}}, {1, {"diameter3", ""}}, {2, {"diameter1", ""}}, {3, {"diameter4", ""}}},
          With(MainRun(outlet), {Branch(1, 200, AcGePoint3d(-20, 260, lift), kRight),
                                 Branch(3, 160, AcGePoint3d(-20, -260, lift), kRight, true)}),
          DwgDoubles({300, 200, 600, 260, 250, 160, 280, kRight}), body,
          {{11, {}, DwgDoubles({300, 200, 600, 260}), {300, 300, 200, 200, 600, 260, 300, kRight},
            With(MainRun(300), {Branch(1, 200, AcGePoint3d(0, 260, lift), kRight),
                                Branch(3, 200, AcGePoint3d(0, -260, lift), kRight, true)})}},
          Names("AXX", "STR(AXX)\xA7STRID(diameter3)\xA7STR(-)\xA7STRID(diameter4)", "AXX200-160", "AXX200-160")};
}

// A saddle's seat at x on a duct of 400: a grasp a quarter diameter above the axis,
// facing it.
Joint Seat(double diameter, double x) { return {0, "VCircGrasp", diameter, AcGePoint3d(x, 100, 0), kDown, kAhead}; }

// A saddle on a duct of 400 with a branch of 200, length3 300 and radius 50: its joints
// after the sample and after records of versions 5 and 11 (whose defaults give length
// 1600, a right angle and length4 800).
Row Saddle(const char* className, const char* parent, int body, const std::vector<Joint>& joints,
           const std::vector<Joint>& oldJoints) {
  return {className, parent, nullptr,
          {"angle", "bootAngle", "diameter", "diameter3", "length", "length3", "length4", "radius"},
          {{"diameter", 400}, {"diameter3", 200}, {"length3", 300}, {"radius", 50}, {"bootAngle", 0.3},
           {"length", 1600}, {"length4", 700}, {"angle", kRight}},
          {400, 200, 300, 50, 0.3, 1600, 700, kRight}, true, {{0, {"diameter", ""}}, {1, {"diameter3", ""}}}, joints,
          DwgDoubles({400, 200, 300, 50, 0.3, 1600, 700, kRight}), body,
          {{5, {}, DwgDoubles({400, 200, 300, 50}), {400, 200, 300, 50, 0, 1600, 800, kRight}, oldJoints},
           {11, {}, DwgDoubles({400, 200, 300, 50, 0.3}), {400, 200, 300, 50, 0.3, 1600, 800, kRight}, oldJoints}},
          Names("AXS", "STR(AXS)\xA7STRID(diameter)\xA7STR(-)\xA7STRID(diameter3)", "AXS400-200", "AXS400-200")};
}

MvJointSizeMap Sizes(const char* name, int count) {
  MvJointSizeMap sizes;
  for (int index = 0; index < count; ++index) sizes[index] = {name, ""};
  return sizes;
}

// A damper of Ø200 and length 300 with two male ends, at that body position.
Row Damper(const char* className, const char* parent, int body, int state = 0) {
  Row row{className, parent, nullptr, {"diameter1", "length"}, {{"diameter1", 200}, {"length", 300}}, {200, 300},
          true, Sizes("diameter1", 2), StraightEnds("VCircMale", 200, 150),
          FlowControlerDefaults(state) + DwgDoubles({200, 300}), body, {},
          Names("AXD", "STR(AXD)\xA7STRID(diameter1)", "AXD200", "AXD200")};
  row.abstract = std::string_view(className) == "VCircDamper";
  return row;
}

// A sliding gate's ends: transfer ends of Ø200, 150 apart, on an axis at y.
std::vector<Joint> GateEnds(double y) {
  return {{0, "VTransferEnd", 200, AcGePoint3d(-75, y, 0), kBack, kDown},
          {1, "VTransferEnd", 200, AcGePoint3d(75, y, 0), kAhead, kUp}};
}

// Names without a pattern of the class: in a Swedish installation joined by spaces (the
// separator), in a Danish one by "-".
std::vector<DimensionName> SeparatedNames(const char* spaced, const char* dashed) {
  return {{"SE", "P", "", spaced}, {"DK", "P", "", dashed}, {"US", "AXM", "STR(AXM)\xA7STRID(diameter1)", "AXM200"}};
}

// The row of a body that cuts a round part away.
Row CuttingRoundParts(Row row) {
  row.cutsRoundParts = true;
  return row;
}

std::vector<Row> CircularRows() {
  return {
      {"VCircStraight", "VProduct", nullptr, {"diameter", "length"}, {{"diameter", 200}, {"length", 1500}},
       {200, 1500}, true, Sizes("diameter", 2), StraightEnds("VCircFemale", 200, 750), DwgDoubles({200, 1500}),
       kOwnBody,
       // Every version files the same two measures.
       {{1, {}, DwgDoubles({200, 1500}), {200, 1500}, StraightEnds("VCircFemale", 200, 750)}},
       Names("SR", "STR(SR)\xA7STRID(diameter)\xA7STR(-)\xA7STR(/(RLID(length);RL(400)))", "SR200-4",
             "SR200-3.8")},
      {"VCircMeasureStraight", "VCircStraight", nullptr, {"diameter", "length"},
       {{"diameter", 250}, {"length", 1000}}, {250, 1000}, true, Sizes("diameter", 2),
       StraightEnds("VCircFemale", 250, 500), DwgDoubles({250, 1000}), kNoBody, {},
       Names("SRM", "STR(SRM)\xA7STRID(diameter)\xA7STR(/)\xA7STR(/(RLID(length);RL(7)))", "SRM250/143",
             "SRM250/142.9")},
      {"VCircSocketConnector", "VProduct", nullptr, {"diameter1", "length"}, {{"diameter1", 160}, {"length", 120}},
       {160, 120}, true, Sizes("diameter1", 2), StraightEnds("VCircFemale", 160, 60), DwgDoubles({160, 120}),
       kOwnBody, {}, Names("MF", "STR(MF)\xA7STRID(diameter1)", "MF160", "MF160")},
      // Without a proportion table the spigot connector adds nothing to its diameter.
      {"VCircSpigotConnector", "VProduct", nullptr, {"diameter1", "length"}, {{"diameter1", 125}, {"length", 90}},
       {125, 90}, true, Sizes("diameter1", 2), StraightEnds("VCircMale", 125, 45), DwgDoubles({125, 90}), 31, {},
       Names("NPU", "STR(NPU)\xA7STRID(diameter1)\xA7STR(x)\xA7STR(/(RLID(length);RL(7)))", "NPU125x13",
             "NPU125x12.9")},
      {"VCircSlideConnector", "VProduct", nullptr, {"diameter", "length", "length1", "length2"},
       {{"diameter", 125}, {"length", 200}, {"length1", 100}, {"length2", 300}}, {125, 200}, true,
       Sizes("diameter", 2), StraightEnds("VCircFemale", 125, 100), DwgDoubles({125, 200, 100, 300}), 1, {},
       Names("SKJ", "STR(SKJ)\xA7STRID(diameter)\xA7STR(-)\xA7STRID(length2)", "SKJ125-300", "SKJ125-300")},
      {"VCircEndCap", "VProduct", nullptr, {"diameter1", "length"}, {{"diameter1", 160}, {"length", 40}},
       {160, 40}, true, Sizes("diameter1", 1), CapEnd("VCircMale", 160, 20), DwgDoubles({160, 40}) + DwgInt(0), 20,
       // The joint type is filed at every version; below 12 the joint is made from it.
       {{11, {}, DwgDoubles({160, 40}) + DwgInt(2), {160, 40}, CapEnd("VCircFemale", 160, 20)}},
       Names("EPF", "STR(EPF)\xA7STRID(diameter1)", "EPF160", "EPF160")},
      {"VCircCleanCap", "VProduct", nullptr, {"diameter1", "length"}, {{"diameter1", 200}, {"length", 60}},
       {200, 60}, true, Sizes("diameter1", 1), CapEnd("VCircMale", 200, 30), DwgDoubles({200, 60}) + DwgInt(0), 21,
       {
           // Before version 6 no joint type is filed: the cap is female.
           {5, {}, DwgDoubles({160, 40}), {160, 40}, CapEnd("VCircFemale", 160, 20)},
           // Before version 12 the joint is made again from the filed type.
           {11, {}, DwgDoubles({160, 40}) + DwgInt(0), {160, 40}, CapEnd("VCircMale", 160, 20)},
           {11, {}, DwgDoubles({160, 40}) + DwgInt(1), {160, 40}, CapEnd("VCircFemale", 160, 20)},
           // From version 12 the filed joint stays, even where it disagrees with the type.
           {12, {"VCircFemale"}, DwgDoubles({160, 40}) + DwgInt(0), {160, 40}, CapEnd("VCircFemale", 160, 20)},
       },
       Names("RPL", "STR(RPL)\xA7STRID(diameter1)", "RPL200", "RPL200")},
      {"VCircSurplus", "VProduct", nullptr, {"diameter1", "diameter2", "length", "thickness"},
       {{"diameter1", 300}, {"diameter2", 200}, {"length", 500}, {"thickness", 10}}, {300, 200, 500, 10}, false,
       {}, {}, DwgDoubles({300, 200, 500, 10}), kOwnBody, {},
       // Named by its catalogue key (the sample's is empty), whatever its class's pattern.
       Names("OVL", "STR(OVL)\xA7STRID(diameter1)", "", "")},
      {"VCircClips", "VProduct", nullptr, {"diameter", "length"}, {{"diameter", 160}, {"length", 50}}, {160, 50},
       true, Sizes("diameter", 2), StraightEnds("VTransferClipEnd", 160, 1e-8), DwgDoubles({160, 50}), 36, {},
       Names("CLIPS", "STR(CLIPS)\xA7STRID(diameter)", "CLIPS160", "CLIPS160")},
      {"VCircCleanStraight", "VProduct", nullptr, {"diameter1", "length"}, {{"diameter1", 160}, {"length", 500}},
       {160, 500}, true, Sizes("diameter1", 2), StraightEnds("VCircMale", 160, 250), DwgDoubles({160, 500}), 22, {},
       Names("SRR", "STR(SRR)\xA7STRID(diameter1)\xA7STR(-)\xA7STR(/(RLID(length);RL(3)))", "SRR160-167",
             "SRR160-166.7")},
      Bend("VCircBend", "VProduct", 11),
      Bend("VCircSharpBend", "VCircBend", 10),
      Bend("VCircMeasureBend", "VCircBend", 11),
      {"VCircBendSilencer", "VProduct", nullptr, {"angle", "diameter1", "diameter2", "length"},
       {{"diameter1", 200}, {"diameter2", 400}, {"length", 100}, {"angle", kRight}}, {200, 400, 100, kRight}, true,
       Sizes("diameter1", 2), QuarterBendEnds(200, 100, 0), DwgDoubles({200, 400, 100, kRight}), 24, {},
       Names("LDB", "STR(LDB)\xA7STRID(diameter1)\xA7STR(-)\xA7STRID(diameter2)", "LDB200-400", "LDB200-400")},
      // The opening points up from the middle of the arc, length3 above the centre line.
      CleanBend("VCircCleanBend", "VProduct", 13,
                {2, "VCircMale", 160, AcGePoint3d(100 * kHalf, 100 * kHalf, 150), AcGeVector3d(0, 0, 1), kBack}),
      // The branch points out along the bisector, length3 beyond the centre line.
      CleanBend("VCircCleanYBend", "VCircCleanBend", 12,
                {2, "VCircMale", 160, AcGePoint3d(250 * kHalf, 250 * kHalf, 0), AcGeVector3d(kHalf, kHalf, 0),
                 AcGeVector3d(-kHalf, kHalf, 0)}),
      Tee("VCircTee", "VProduct", 3, 0),
      Tee("VCircExcTee", "VCircTee", 2, 50),
      Cross("VCircXTee", "VProduct", 9, 250, 0),
      Cross("VCircExcXTee", "VCircXTee", 8, 300, 50),
      {"VCircTee45", "VProduct", nullptr, {"diameter1", "diameter3", "length", "length2"},
       {{"diameter1", 300}, {"diameter3", 200}, {"length", 600}, {"length2", 250}}, {300, 600, 200, 250}, true,
       {{0, {"diameter1", ""}}, {1, {"diameter3", ""}}, {2, {"diameter1", ""}}},
       With(MainRun(300), {{1, "VCircMale", 200, AcGePoint3d(-150 + 250 * kHalf, 250 * kHalf, 0),
                            AcGeVector3d(1, 1, 0), AcGeVector3d(-1, 1, 0)}}),
       DwgDoubles({300, 200, 600, 250}), 4, {},
       Names("AXT45", "STR(AXT45)\xA7STRID(diameter1)", "AXT45300", "AXT45300"),
       // A drawing reads it as a tee at 45 degrees, its branch point half the inlet
       // diameter before the middle.
       "VCircTee",
       {{"angle", kRight / 2}, {"bootAngle", 0}, {"diameter1", 300}, {"diameter2", 300}, {"diameter3", 200},
        {"length", 600}, {"length3", 250}, {"length4", 150}}},
      {"VCircXTee45", "VProduct", nullptr, {"diameter1", "diameter3", "diameter4", "length", "length2"},
       {{"diameter1", 300}, {"diameter3", 200}, {"diameter4", 160}, {"length", 600}, {"length2", 250}},
       {300, 600, 200, 160, 250}, true,
       {{0, {"diameter1", ""}}, {1, {"diameter3", ""}}, {2, {"diameter1", ""}}, {3, {"diameter4", ""}}},
       With(MainRun(300), {{1, "VCircMale", 200, AcGePoint3d(-150 + 250 * kHalf, 250 * kHalf, 0),
                            AcGeVector3d(1, 1, 0), AcGeVector3d(-1, 1, 0)},
                           {3, "VCircMale", 160, AcGePoint3d(-150 + 250 * kHalf, -250 * kHalf, 0),
                            AcGeVector3d(1, -1, 0), AcGeVector3d(1, 1, 0)}}),
       DwgDoubles({300, 200, 160, 600, 250}), 6, {},
       Names("AXX45", "STR(AXX45)\xA7STRID(diameter1)", "AXX45300", "AXX45300"),
       // Read as a cross at 45 degrees whose branches both take diameter3.
       "VCircXTee",
       {{"angle", kRight / 2}, {"diameter1", 300}, {"diameter2", 300}, {"diameter3", 200}, {"diameter4", 200},
        {"length", 600}, {"length3", 250}, {"length4", 150}}},
      // Legs at 45 degrees: the one of 160 is 110 long, the one of 125 longer by
      // (80 - 62.5) sin 45 / cos 45.
      {"VCircYBranch", "VProduct", nullptr, {"angle", "diameter1", "diameter3", "diameter4", "length1", "length2"},
       {{"diameter1", 200}, {"diameter3", 160}, {"diameter4", 125}, {"length1", 60}, {"length2", 110},
        {"angle", kRight / 2}},
       {200, 60, 160, 110, 125, kRight / 2}, true,
       {{0, {"diameter1", ""}}, {1, {"diameter3", ""}}, {2, {"diameter4", ""}}},
       {{0, "VCircMale", 200, AcGePoint3d(-60, 0, 0), kBack, kUp},
        Branch(1, 160, AcGePoint3d(110 * kHalf, 110 * kHalf, 0), kRight / 2),
        Branch(2, 125, AcGePoint3d(127.5 * kHalf, -127.5 * kHalf, 0), kRight / 2, true)},
       DwgDoubles({200, 160, 60, 110, 125, kRight / 2}), 7, {},
       Names("AXY", "STR(AXY)\xA7STRID(diameter1)", "AXY200", "AXY200")},
      Saddle("VCircSaddle", "VProduct", 15, {Seat(200, -100), Branch(1, 200, AcGePoint3d(-100, 300, 0), kRight)},
             {Seat(200, 0), Branch(1, 200, AcGePoint3d(0, 300, 0), kRight)}),
      // The eccentric branch stands at x = 0 whatever length4, its top flush with the
      // duct's.
      Saddle("VCircExcSaddle", "VCircSaddle", 14,
             {Seat(200, 0), {1, "VCircMale", 200, AcGePoint3d(0, 300, 100), kUp, kBack}},
             {Seat(200, 0), {1, "VCircMale", 200, AcGePoint3d(0, 300, 100), kUp, kBack}}),
      CuttingRoundParts({"VCircSaddle45", "VProduct", nullptr, {"diameter", "diameter3", "length3"},
       {{"diameter", 400}, {"diameter3", 200}, {"length3", 300}}, {400, 200, 300}, true,
       {{0, {"diameter", ""}}, {1, {"diameter3", ""}}},
       {Seat(400, 0), {1, "VCircMale", 200, AcGePoint3d(-200 + 300 * kHalf, 300 * kHalf, 0), AcGeVector3d(1, 1, 0),
                       AcGeVector3d(-1, 1, 0)}},
       DwgDoubles({400, 200, 300}), 5, {}, Names("AXS45", "STR(AXS45)\xA7STRID(diameter)", "AXS45400", "AXS45400"),
       // Read as a saddle at 45 degrees with the saddle's defaults.
       "VCircSaddle",
       {{"angle", kRight / 2}, {"bootAngle", 0}, {"diameter", 400}, {"diameter3", 200}, {"length", 1600},
        {"length3", 300}, {"length4", 600}, {"radius", 0}}}),
      Reducing("VCircReducer", "VProduct", 19, 0),
      Reducing("VCircExcReducer", "VCircReducer", 17, 25),
      Reducing("VCircSharpReducer", "VCircReducer", 18, 25),
      Reducing("VCircDiffusorMountingFrame", "VCircReducer", 19, 0),
      {"VCircInsulationStop", "VProduct", "VCircReducer", {"diameter1", "diameter2", "length"},
       {{"diameter1", 250}, {"diameter2", 200}, {"length", 100}}, {250, 200, 100}, true,
       {{0, {"diameter1", ""}}, {1, {"diameter2", ""}}}, ReducingEnds("VCircMale", "VCircMale", 0),
       DwgDoubles({250, 200, 100}) + DwgInt(0), 19,
       {
           // Joint 1 is male whatever the type; before version 28 a text follows, which
           // is read and dropped.
           {11, {}, DwgDoubles({250, 200, 100}) + DwgInt(2) + DwgText(""), {250, 200, 100},
            ReducingEnds("VCircFemale", "VCircMale", 0)},
           {27, {"VCircFemale", "VCircMale"}, DwgDoubles({250, 200, 100}) + DwgInt(1) + DwgText("old"),
            {250, 200, 100}, ReducingEnds("VCircFemale", "VCircMale", 0)},
       },
       Names("ISO", "STR(ISO)\xA7STRID(diameter1)", "ISO250", "ISO250")},
      Damper("VCircDamper", "VFlowControler", 28),
      Damper("VCircBalancingDamper", "VCircDamper", 28),
      // A constant-air-volume damper starts in "Fixed damper flow".
      Damper("VCircCAVDamper", "VCircDamper", 28, 3),
      Damper("VCircVAVDamper", "VCircDamper", 28),
      Damper("VCircShutoffDamper", "VCircDamper", 28),
      Damper("VCircFireDamper", "VCircShutoffDamper", 27),
      Damper("VCircMeasureDamper", "VCircBalancingDamper", 28),
      // The damper row takes the first and last of the measure unit's three measures
      // (diameter1, length).
      {"VCircMeasureUnitDamper", "VCircBalancingDamper", nullptr, {"diameter1", "diameter2", "length"},
       {{"diameter1", 200}, {"diameter2", 160}, {"length", 300}}, {200, 160, 300}, true,
       Sizes("diameter1", 2), StraightEnds("VCircMale", 200, 150),
       FlowControlerDefaults(0) + DwgDoubles({200, 300}) + DwgDoubles({160}), 28, {},
       SeparatedNames("P 200 160 300", "P-200-160-300")},
      // The duct runs at y = 100 + 50 - 200 below the plate's middle. Its record is the
      // product part's alone, then the six measures.
      {"VCircSlidingGate", "VCircDamper", nullptr, {"diameter", "height1", "height2", "length", "length2", "width"},
       {{"diameter", 200}, {"length", 150}, {"length2", 50}, {"height1", 400}, {"height2", 500}, {"width", 300}},
       {200, 150, 50, 400, 500, 300}, true, Sizes("diameter", 2), GateEnds(-50),
       DwgDoubles({200, 150, 50, 400, 500, 300}), 26,
       // Up to version 500 no length2 is filed: it is half the diameter.
       {{500, {}, DwgDoubles({200, 150, 400, 500, 300}), {200, 150, 100, 400, 500, 300}, GateEnds(0)}},
       Names("AXG", "STR(AXG)\xA7STRID(diameter)", "AXG200", "AXG200")},
      // Registered below the straight; nothing builds its body.
      {"VCircMeasureUnit", "VCircStraight", nullptr, {"diameter1", "diameter2", "length"},
       {{"diameter1", 200}, {"diameter2", 160}, {"length", 300}}, {200, 160, 300}, true, Sizes("diameter1", 2),
       StraightEnds("VCircFemale", 200, 150), DwgDoubles({200, 160, 300}), kNoBody, {},
       SeparatedNames("P 200 160 300", "P-200-160-300")},
      {"VCircSilencer", "VProduct", nullptr, {"diameter1", "diameter2", "length"},
       {{"diameter1", 200}, {"diameter2", 400}, {"length", 900}}, {200, 400, 900}, true, Sizes("diameter1", 2),
       StraightEnds("VCircMale", 200, 450), DwgDoubles({200, 400, 900}), 23, {},
       Names("LDC", "STR(LDC)\xA7STRID(diameter1)\xA7STR(-)\xA7STRID(diameter2)", "LDC200-400", "LDC200-400")},
      // Its grasp lies a quarter diameter above the axis, facing it. Its name takes "-"
      // in every country; the Danish hatch family is named by its diameter.
      CuttingRoundParts({"VCircInspectionHatch", "VProduct", nullptr, {"diameter", "height", "length", "width"},
       {{"diameter", 315}, {"height", 200}, {"width", 300}, {"length", 100}}, {315, 200, 300, 100}, false, {},
       {{0, "VCircGrasp", 315, AcGePoint3d(0, 78.75, 0), kDown, kAhead}},
       DwgDoubles({315}) + DwgRectSection(200, 300) + DwgDoubles({100}), 16, {},
       {{"SE", "P", "", "P-300-200-315-100"},
        {"DK", "P", "", "P-300-200-315-100"},
        {"DK", "ILU1", "", "ILU1-315"},
        {"SE", "ILU1", "", "ILU1-300-200-315-100"},
        {"US", "AXI", "STR(AXI)\xA7STRID(diameter)", "AXI315"}}}),
      // The outlet's flanged joint stands length beyond the duct surface.
      CuttingRoundParts({"VCircRectTap", "VProduct", nullptr, {"diameter", "height", "length", "width"},
       {{"diameter", 400}, {"height", 200}, {"width", 300}, {"length", 150}}, {400, 200, 300, 150}, false,
       {{1, {"height", "width"}}},
       {{0, "VCircGrasp", 400, AcGePoint3d(0, 100, 0), kDown, kAhead},
        {1, "VRectFlanged", 200, AcGePoint3d(0, 350, 0), kUp, kBack, 300}},
       DwgDoubles({400}) + DwgRectSection(200, 300) + DwgDoubles({150}), 36, {},
       {{"NO", "P", "", "P-300-200-400-150"}, {"SE", "P", "", "P-300-200-400-150"},
        {"NO", "AXRT", "STR(AXRT)\xA7STRID(width)", "AXRT300"}}}),
      // A double register: its four joints, the second outlet a right angle on; its
      // length, 400 + 10, is not filed.
      {"VCircRectTapSection", "VProduct", nullptr,
       {"angle", "diameter1", "doubleregister", "height1", "height2", "length", "minductdiameter", "spiralseam",
        "width1", "width2"},
       {{"diameter1", 315}, {"height1", 200}, {"width1", 300}, {"height2", 150}, {"width2", 400}, {"angle", kRight},
        {"minductdiameter", 250}, {"doubleregister", 1}, {"spiralseam", 0}},
       {315, 300, 200, 400, 150, kRight, 250, 1, 0}, false, {},
       {{0, "VCircMale", 315, AcGePoint3d(-205, 0, 0), kBack, kDown},
        {1, "VCircMale", 315, AcGePoint3d(205, 0, 0), kAhead, kUp},
        {2, "VRectFlanged", 200, AcGePoint3d(0, 163.5, 0), kUp, kAhead, 300},
        {3, "VRectFlanged", 150, AcGePoint3d(0, 0, 163.5), AcGeVector3d(0, 0, 1), kBack, 400}},
       DwgDoubles({315}) + DwgRectSection(200, 300) + DwgRectSection(150, 400) + DwgDoubles({kRight, 250, 1, 0}),
       36, {},
       {{"SE", "P", "", "P-315-300-200-400-150-90"},
        {"DK", "AXCRT", "STR(AXCRT)\xA7STRID(diameter1)", "AXCRT315"}}},
      // Upright: the lower end faces down, the upper one up; the record holds the upper
      // diameter first.
      {"VCircRoofTransition", "VProduct", nullptr, {"angle", "diameter1", "diameter2", "height", "length"},
       {{"diameter1", 200}, {"diameter2", 250}, {"height", 1000}, {"length", 300}, {"angle", kRight / 3}},
       {250, 200, 1000, 300, kRight / 3}, false, {},
       {{0, "VCircFemale", 200, AcGePoint3d(0, 0, -500), AcGeVector3d(0, 0, -1), kDown},
        {1, "VCircFemale", 250, AcGePoint3d(0, 0, 500), AcGeVector3d(0, 0, 1), kUp}},
       DwgDoubles({250, 200, 1000, 300, kRight / 3}), 32, {},
       {{"DK", "P", "", "P-200-250-30-1000"},
        {"NO", "P", "", "P-200-250-1000"},
        {"SE", "P", "", "P 200 250 1000"},
        {"US", "AXTK", "STR(AXTK)\xA7STRID(diameter1)", "AXTK200"}}},
  };
}

INSTANTIATE_TEST_SUITE_P(Circular, ProductKit, ::testing::ValuesIn(CircularRows()), RowName);

TEST(CircularKitInCadhost, EveryRecordComesBackFromTheHost) { ExpectRecordsSurviveCadhost(CircularRows()); }

TEST(CircularKitNames, InEveryCountry) { ExpectDimensionNamesInEveryCountry("CircularKitNamesIn", CircularRows()); }

TEST(CircularKitNamesIn, DISABLED_SE) { ExpectDimensionNames(CircularRows()); }
TEST(CircularKitNamesIn, DISABLED_DK) { ExpectDimensionNames(CircularRows()); }
TEST(CircularKitNamesIn, DISABLED_US) { ExpectDimensionNames(CircularRows()); }
TEST(CircularKitNamesIn, DISABLED_NO) { ExpectDimensionNames(CircularRows()); }

}  // namespace
}  // namespace kit
