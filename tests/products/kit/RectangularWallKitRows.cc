// The kit's rows of the products that sit on a rectangular duct wall: branches, circular
// and flat-oval taps, end caps and hatches, and their cadhost step.
#include <cmath>
#include <numbers>
#include <vector>

#include "products/kit/ProductKit.h"

namespace kit {
namespace {

const AcGeVector3d kBack(-1, 0, 0), kDown(0, -1, 0), kAhead(1, 0, 0), kUp(0, 1, 0);

// The places of the classes' bodies in the body dispatch.
constexpr int kRectBody = 32;
constexpr int kFlatOvalTapBody = 34;

// The name a class's pattern gives the sample, in "SE" and in "DK", with the flange text
// the class adds.
std::vector<DimensionName> PatternNames(const char* model, const char* pattern, const char* expected) {
  return {{"SE", model, pattern, expected}, {"DK", model, pattern, expected}};
}

// A branch with a 400, d 200, b 350, l 120: the wall end 400 x 350, the branch end 400 x
// 200, both on the axis. A record whose joint 0 is flanged reads with a grasping joint 0.
Row BranchRow(const char* className, const char* parent) {
  const std::vector<Joint> joints = {{0, "VRectGrasp", 400, AcGePoint3d(-60, 0, 0), kBack, kDown, 350},
                                     {1, "VRectFlanged", 400, AcGePoint3d(60, 0, 0), kAhead, kUp, 200}};
  const std::string items = DwgRectSection(200, 400) + DwgDoubles({350, 120});
  MvJointSizeMap sizes;
  sizes[0] = {"a", "d"};
  sizes[1] = {"a", "d"};
  Row row{className,
          parent,
          nullptr,
          {"a", "b", "d", "l"},
          {{"a", 400}, {"b", 350}, {"d", 200}, {"l", 120}},
          {200, 400, 350, 120},
          true,
          sizes,
          joints,
          items,
          kRectBody,
          {{12, {"VRectFlanged", "VRectFlanged"}, items, {200, 400, 350, 120}, joints}}};
  // The pattern's text and joint 1's flange text ("OTHER": a new flanged joint in "SE"
  // and "DK").
  row.dimensionNames = PatternNames("RB", "STR(RB)\xA7STRID(a)\xA7STR(x)\xA7STRID(d)", "RB400x200");
  row.dimensionNames[0].expected = "RB400x200 OTHER";
  row.dimensionNames[1].expected = "RB400x200-OTHER";
  row.fileItems = FileDoubles({200, 400, 350, 120});
  return row;
}

// A circular tap of Ø200 reaching 100, leaning at 45 degrees (so 100 + 200/2 along its
// axis), boot angle 0.3. Older records: before version 400 no angle (a right angle),
// before 6 no boot angle, before 12 the joints made anew of the filed gender.
Row CircTapRow() {
  const double lean = std::numbers::pi / 4, h = std::sqrt(0.5);
  const AcGeVector3d spigot(h, h, 0);
  const auto joints = [](const char* spigotKind, const AcGePoint3d& end, const AcGeVector3d& direction) {
    return std::vector<Joint>{{0, "VCircEnd", 200, AcGePoint3d(0, 0, 0), kBack, kDown},
                              {1, spigotKind, 200, end, direction, direction.perpVector()}};
  };
  Row row{"VRectCircTap",
          "VProduct",
          nullptr,
          {"angle", "bootAngle", "diameter3", "length3"},
          {{"diameter3", 200}, {"length3", 100}, {"bootAngle", 0.3}, {"angle", lean}},
          {200, 100, 0.3, lean},
          false,
          {},
          joints("VCircMale", AcGePoint3d(200 * h, 200 * h, 0), spigot),
          DwgDoubles({200, 100}) + DwgInt(0) + DwgDoubles({0.3, lean}),
          kRectBody,
          {{5, {}, DwgDoubles({200, 100}) + DwgInt(1), {200, 100, 0, std::numbers::pi / 2},
            joints("VCircFemale", AcGePoint3d(100, 0, 0), kAhead)},
           {11, {}, DwgDoubles({200, 100}) + DwgInt(1) + DwgDoubles({0.3}), {200, 100, 0.3, std::numbers::pi / 2},
            joints("VCircFemale", AcGePoint3d(100, 0, 0), kAhead)},
           {399, {"VCircEnd", "VCircMale"}, DwgDoubles({200, 100}) + DwgInt(0) + DwgDoubles({0.3}),
            {200, 100, 0.3, std::numbers::pi / 2}, joints("VCircMale", AcGePoint3d(100, 0, 0), kAhead)}}};
  row.dimensionNames = PatternNames("RCT", "STR(RCT)\xA7STRID(diameter3)", "RCT200");
  return row;
}

// A flat-oval tap 500 wide and 200 high, 60 long.
Row FlatOvalTapRow(const char* className, const char* parent) {
  Row row{className,
          parent,
          nullptr,
          {"height", "length", "width"},
          {{"height", 200}, {"width", 500}, {"length", 60}},
          {200, 500, 60},
          false,
          {},
          {{0, "VRectGrasp", 200, AcGePoint3d(-30, 0, 0), kBack, kDown, 500},
           {1, "VFlatOvalMale", 200, AcGePoint3d(30, 0, 0), kAhead, kUp, 500}},
          DwgRectSection(200, 500) + DwgDoubles({60}),
          kFlatOvalTapBody};
  // No pattern is consulted: the code, a blank, width x height.
  row.dimensionNames = PatternNames("FT", "STR(unused)", "FT 500x200");
  row.fileItems = FileDoubles({200, 500, 60});
  return row;
}

// An end cap 400 wide and 200 high, the table's depth 10.
Row EndCapRow() {
  MvJointSizeMap sizes;
  sizes[0] = {"b", "a"};
  sizes[1] = {"b", "a"};
  Row row{"VRectEndCap",
          "VRectSideProduct",
          nullptr,
          {"a", "b"},
          {{"a", 400}, {"b", 200}},
          {200, 400, 10},
          true,
          sizes,
          {{0, "VRectFlanged", 200, AcGePoint3d(-10, 0, 0), kBack, kDown, 400}},
          DwgRectSection(200, 400) + DwgDoubles({10}),
          kRectBody};
  row.dimensionNames = {{"SE", "EC", "STR(EC)\xA7STRID(a)", "EC400 OTHER"},
                        {"DK", "EC", "STR(EC)\xA7STRID(a)", "EC400-OTHER"}};
  row.fileItems = FileDoubles({200, 400, 10});
  return row;
}

// A hatch 500 wide and 300 high, 80 deep; its joint takes the section turned a quarter.
Row HatchRow(const char* className, std::vector<std::string> names, MvObject::DataMap sample) {
  Row row{className,
          "VProduct",
          nullptr,
          std::move(names),
          std::move(sample),
          {300, 500, 80},
          false,
          {},
          {{0, "VRectGrasp", 500, AcGePoint3d(-40, 0, 0), kBack, kDown, 300}},
          DwgRectSection(300, 500) + DwgDoubles({80}),
          kRectBody};
  row.fileItems = FileDoubles({300, 500, 80});
  return row;
}

std::vector<Row> WallRows() {
  Row cleaning = HatchRow("VRectCleaningHatch", {"a", "d", "l"}, {{"a", 500}, {"d", 300}, {"l", 80}});
  // A Danish cleaning hatch's name ends with "T1".
  cleaning.dimensionNames = {{"SE", "CH", "STR(CH)\xA7STRID(a)", "CH500"},
                             {"DK", "CH", "STR(CH)\xA7STRID(a)", "CH500-T1"}};
  Row inspection = HatchRow("VRectInspectionHatch", {"height", "length", "width"},
                            {{"width", 500}, {"height", 300}, {"length", 80}});
  inspection.dimensionNames = PatternNames("IH", "STR(IH)\xA7STRID(width)", "IH500");
  return {BranchRow("VRectBranch", "VProduct"),
          BranchRow("VRectRadiusBranch", "VRectBranch"),
          CircTapRow(),
          FlatOvalTapRow("VRectFlatOvalTap", "VProduct"),
          FlatOvalTapRow("VRectFlatOvalBellmouthTap", "VRectFlatOvalTap"),
          EndCapRow(),
          cleaning,
          inspection};
}

INSTANTIATE_TEST_SUITE_P(RectangularWall, ProductKit, ::testing::ValuesIn(WallRows()), RowName);

TEST(RectangularWallKitNames, InEveryCountry) {
  ExpectDimensionNamesInEveryCountry("RectangularWallKitNamesIn", WallRows());
}

TEST(RectangularWallKitNamesIn, DISABLED_SE) { ExpectDimensionNames(WallRows()); }
TEST(RectangularWallKitNamesIn, DISABLED_DK) { ExpectDimensionNames(WallRows()); }

TEST(RectangularWallKitInCadhost, EveryRecordComesBackFromTheHost) { ExpectRecordsSurviveCadhost(WallRows()); }

}  // namespace
}  // namespace kit
