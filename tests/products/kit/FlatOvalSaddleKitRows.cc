// The kit's rows of the flat-oval Y piece, the bullhead tees, the saddle and its taps,
// and their cadhost step.
#include <cmath>
#include <numbers>
#include <vector>

#include "products/kit/ProductKit.h"

namespace kit {
namespace {

// The proportions' values these classes add, at the table's defaults (mm).
constexpr double kTeeRunCollar = 2 * 25.4;
constexpr double kYOffset = 6.3;
constexpr double kBullheadCollar = 8 * 25.4;
constexpr double kBullheadTReduction = 6 * 25.4;
constexpr double kTapBranch = 6 * 25.4;
constexpr double kLateralTapBranch = 2 * 25.4;

// The places of the classes' bodies in the body dispatch.
constexpr int kFittingBody = 35;
constexpr int kTapBody = 36;

const AcGeVector3d kBack(-1, 0, 0), kAhead(1, 0, 0), kDown(0, -1, 0), kUp(0, 1, 0);

// The class's own name in "SE" and "DK", and the name under the code FO whose class
// holds a pattern: the pattern's text of a 400 x 200 section, or the own name under that
// code where the class consults no pattern.
std::vector<DimensionName> Names(const char* se, const char* dk, const char* patterned = "FO400/200") {
  return {{"SE", "P", "", se},
          {"DK", "P", "", dk},
          {"SE", "FO", "STR(FO)\xA7STRID(width)\xA7STR(/)\xA7STRID(height)", patterned}};
}

// A Y of 400 x 200 whose lengths by name give way to the rules on the width.
Row YRow() {
  const double length1 = kTeeRunCollar + 0.71 * 400 - 400 / 2.0;
  const double length2 = kYOffset + 400 / 2.0;
  const double c = std::cos(std::numbers::pi / 4);
  const double s = std::sin(std::numbers::pi / 4);
  Row row{"VFlatOvalY",
          "VProduct",
          nullptr,
          {"height", "length1", "length2", "width"},
          {{"height", 200}, {"width", 400}, {"length1", 10}, {"length2", 20}},
          {400, 200, length1, length2},
          true,
          {{0, {"height", "width"}}, {1, {"height", "width"}}, {2, {"height", "width"}}},
          {{0, "VFlatOvalMale", 200, AcGePoint3d(-length1, 0, 0), kBack, kUp, 400},
           {1, "VFlatOvalMale", 200, AcGePoint3d(length2 * c, -length2 * s, 0), AcGeVector3d(c, -s, 0),
            AcGeVector3d(c, s, 0), 400},
           {2, "VFlatOvalMale", 200, AcGePoint3d(length2 * c, length2 * s, 0), AcGeVector3d(c, s, 0),
            AcGeVector3d(c, -s, 0), 400}},
          DwgRectSection(200, 400) + DwgDoubles({length1, length2}),
          kFittingBody};
  row.dimensionNames = Names("P 400x200 N", "P 400x200-N");
  row.fileItems = FileDoubles({200, 400, length1, length2});
  row.lining = Lining{"P", "P 350x150 N", "P 400x200 N"};
  row.flangeMove = 82.55;
  return row;
}

// The branch end of a bullhead tee of that run width, with the branch section.
Joint BullheadBranch(double height1, double width1, double runWidth) {
  return {1, "VFlatOvalMale", height1, AcGePoint3d(0, -(runWidth / 2 + kBullheadCollar), 0), kDown, kAhead, width1};
}

// A bullhead tee of 400 x 200 whose lengths by name take their defaults.
Row BullheadRow() {
  const double length = 400 + kBullheadCollar;
  const double x = 400 / 2.0 + kBullheadCollar;
  const double t = length - kBullheadTReduction;
  Row row{"VFlatOvalBullheadTee",
          "VProduct",
          nullptr,
          {"height1", "length", "t", "width1", "x"},
          {{"width1", 400}, {"height1", 200}, {"length", 1}, {"x", 2}, {"t", 3}},
          {400, 200, length, x, t},
          true,
          {{0, {"height1", "width1"}}, {1, {"height1", "width1"}}, {2, {"height1", "width1"}}},
          {{0, "VFlatOvalMale", 200, AcGePoint3d(-x, 0, 0), kBack, kUp, 400},
           BullheadBranch(200, 400, 400),
           {2, "VFlatOvalMale", 200, AcGePoint3d(x, 0, 0), kAhead, kDown, 400}},
          DwgRectSection(200, 400) + DwgDoubles({length, x, t}),
          kFittingBody};
  row.dimensionNames = Names("P 400x200 N", "P 400x200-N", "FO 400x200 N");
  row.fileItems = FileDoubles({200, 400, length, x, t});
  row.lining = Lining{"P", "P 350x150 N", "P 400x200 N"};
  row.flangeMove = 82.55;
  return row;
}

// A reducer bullhead tee: branch 300 x 150, run end 0 500 x 250, run end 2 400 x 200;
// its lengths by name take their defaults, its lining stays through them.
Row ReducerBullheadRow() {
  const double length = 500 + kBullheadCollar;
  const double x = 300 / 2.0 + kBullheadCollar;
  const double y = (500 - 400) / 2.0 + x;
  const double t = length - kBullheadTReduction;
  Row row{"VFlatOvalReducerBullheadTee",
          "VFlatOvalBullheadTee",
          nullptr,
          {"height1", "height2", "height3", "length", "t", "width1", "width2", "width3", "x", "y"},
          {{"width1", 300},
           {"height1", 150},
           {"width2", 500},
           {"height2", 250},
           {"width3", 400},
           {"height3", 200},
           {"length", 1},
           {"x", 2},
           {"y", 3},
           {"t", 4}},
          {300, 150, 500, 250, 400, 200, length, x, y, t},
          true,
          {{0, {"height2", "width2"}}, {1, {"height1", "width1"}}, {2, {"height3", "width3"}}},
          {{0, "VFlatOvalMale", 250, AcGePoint3d(-x, 0, 0), kBack, kUp, 500},
           BullheadBranch(150, 300, 500),
           {2, "VFlatOvalMale", 200, AcGePoint3d(y, 50, 0), kAhead, kDown, 400}},
          DwgRectSection(150, 300) + DwgDoubles({length, x, t, 500, 250, 400, 200, y}),
          kFittingBody};
  row.dimensionNames = Names("P 300x150 N-500x250 N-400x200 N", "P 300x150-N-500x250-N-400x200-N",
                             "FO 300x150 N-500x250 N-400x200 N");
  row.fileItems = FileDoubles({150, 300, length, x, t, 500, 250, 400, 200, y});
  const char* lined = "P 250x100 N-450x200 N-350x150 N";
  row.lining = Lining{"P", lined, lined};
  row.flangeMove = 82.55;
  return row;
}

// A bullhead tee with circular run ends of 300 and 250 and a branch of 400 x 200; the
// flange move is checked on the branch, the one flat-oval end.
Row BullheadCircRow() {
  const double length = 300 + kBullheadCollar;
  const double x = 400 / 2.0 + kBullheadCollar - 2;
  const double y = (300 - 250) / 2.0 + x;
  const double t = length - kBullheadTReduction;
  Row row{"VFlatOvalBullheadCircTee",
          "VFlatOvalBullheadTee",
          nullptr,
          {"diameter2", "diameter3", "height1", "length", "t", "width1", "x", "y"},
          {{"width1", 400}, {"height1", 200}, {"diameter2", 300}, {"diameter3", 250}, {"length", 1}, {"x", 2},
           {"y", 3}, {"t", 4}},
          {400, 200, 300, 250, length, x, y, t},
          true,
          {{0, {"diameter2", ""}}, {1, {"height1", "width1"}}, {2, {"diameter3", ""}}},
          {BullheadBranch(200, 400, 300),
           {0, "VCircMale", 300, AcGePoint3d(-x, 0, 0), kBack, kUp},
           {2, "VCircMale", 250, AcGePoint3d(y, 25, 0), kAhead, kDown}},
          DwgRectSection(200, 400) + DwgDoubles({length, x, t, 300, 250, y}),
          kFittingBody};
  row.dimensionNames = Names("P 400x200 N-300-250", "P 400x200-N-300-250", "FO 400x200 N-300-250");
  row.fileItems = FileDoubles({200, 400, length, x, t, 300, 250, y});
  row.lining = Lining{"P", "P 350x150 N-250-200", "P 350x150 N-250-200"};
  row.flangeMove = 82.55;
  return row;
}

// A saddle or tap of a branch 400 x 200 on a host 300 high: the mouth and the outlet as
// the class places them. Its name is the pattern's or none.
Row SaddleRow(const char* className, const char* parent, const Joint& mouth, const Joint& outlet, int body) {
  Row row{className,
          parent,
          nullptr,
          {"height", "height1", "width"},
          {{"height", 200}, {"width", 400}, {"height1", 300}},
          {200, 400, 300},
          false,
          {},
          {mouth, outlet},
          DwgRectSection(200, 400) + DwgDoubles({300}),
          body};
  row.dimensionNames = Names("", "");
  row.fileItems = FileDoubles({200, 400, 300});
  row.flangeMove = 82.55;
  return row;
}

// A tap's mouth of that width, inside the host halfway to its side, facing it.
Joint TapMouth(double width) { return {0, "VFlatOvalGrasp", 200, AcGePoint3d(0, 300 / 4.0, 0), kDown, kAhead, width}; }

// A tap's outlet at that place facing +y.
Joint StraightOutlet(double x) {
  return {1, "VFlatOvalMale", 200, AcGePoint3d(x, 300 / 2.0 + kTapBranch, 0), kUp, kAhead, 400};
}

Row LateralTapRow() {
  const double angle = std::numbers::pi / 4;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double along = 400 / 2.0 * std::tan(angle) + kLateralTapBranch;
  Row row = SaddleRow("VFlatOvalLateralTap", "VFlatOvalSaddle", TapMouth(400 / s),
                      {1, "VFlatOvalMale", 200, AcGePoint3d(along * c, along * s + 300 / 2.0, 0),
                       AcGeVector3d(c, s, 0), AcGeVector3d(std::cos(3 * angle), std::sin(3 * angle), 0), 400},
                      kTapBody);
  row.names = {"angle", "height", "height1", "width"};
  row.sample["angle"] = angle;
  row.params.push_back(angle);
  return row;
}

std::vector<Row> SaddleRows() {
  // A plain saddle places nothing: both joints keep the frame and size they are made with.
  const Joint unplacedMouth{0, "VFlatOvalGrasp", 0, AcGePoint3d(0, 0, 0), kAhead, kUp, 0};
  const Joint unplacedOutlet{1, "VFlatOvalMale", 0, AcGePoint3d(0, 0, 0), kAhead, kUp, 0};
  return {YRow(),
          BullheadRow(),
          ReducerBullheadRow(),
          BullheadCircRow(),
          SaddleRow("VFlatOvalSaddle", "VProduct", unplacedMouth, unplacedOutlet, kNoBody),
          SaddleRow("VFlatOvalExpTap", "VFlatOvalSaddle", TapMouth(400), StraightOutlet(0), kTapBody),
          SaddleRow("VFlatOvalBootTap", "VFlatOvalSaddle", TapMouth(400),
                    StraightOutlet((300 + 2 * kTapBranch) / kTapBranch), kTapBody),
          LateralTapRow()};
}

INSTANTIATE_TEST_SUITE_P(FlatOvalSaddles, ProductKit, ::testing::ValuesIn(SaddleRows()), RowName);

TEST(FlatOvalSaddleKitNames, InEveryCountry) {
  ExpectDimensionNamesInEveryCountry("FlatOvalSaddleKitNamesIn", SaddleRows());
}

TEST(FlatOvalSaddleKitNamesIn, DISABLED_SE) { ExpectDimensionNames(SaddleRows()); }
TEST(FlatOvalSaddleKitNamesIn, DISABLED_DK) { ExpectDimensionNames(SaddleRows()); }

TEST(FlatOvalSaddleKitInCadhost, EveryRecordComesBackFromTheHost) { ExpectRecordsSurviveCadhost(SaddleRows()); }

}  // namespace
}  // namespace kit
