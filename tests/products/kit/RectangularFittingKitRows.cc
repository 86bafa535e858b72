// The kit's rows of the rectangular reducers, the rectangular-to-circular transitions
// (plain, roof and short) and the roof transition, and their cadhost step.
#include <vector>

#include "products/kit/ProductKit.h"

namespace kit {
namespace {

const AcGeVector3d kBack(-1, 0, 0), kDown(0, -1, 0), kAhead(1, 0, 0), kUp(0, 1, 0);

// The place of the classes' bodies in the body dispatch.
constexpr int kRectBody = 32;

const std::vector<const char*> kFlangedEnds = {"VRectFlanged", "VRectFlanged"};
const std::vector<const char*> kTransitionEnds = {"VRectFlanged", "VCircMale"};

// The name a class's pattern gives the sample, in "SE" and in "DK": the pattern's text
// alone, no flange text added.
std::vector<DimensionName> PatternNames(const char* model, const char* pattern, const char* expected) {
  return {{"SE", model, pattern, expected}, {"DK", model, pattern, expected}};
}

// A reducer's joints: inlet 600 wide and 400 high, outlet 500 wide and 300 high, length
// 350; the outlet at y = -((a - c)/2 + f), z = (b - d)/2 + e.
std::vector<Joint> ReducerJoints(double e, double f) {
  return {{0, "VRectFlanged", 400, AcGePoint3d(-175, 0, 0), kBack, kDown, 600},
          {1, "VRectFlanged", 300, AcGePoint3d(175, -(50 + f), 50 + e), kAhead, kUp, 500}};
}

// A reducer from 600 x 400 to 500 x 300, e -30 and f -20 (the outlet 20 below the top,
// 30 in from the -y side), length 350. Records of version 12 and 15 with e 20 and f 30:
// before 13 both offsets were filed negated, before 16 f as c - a - f.
Row ReducerRow() {
  const std::string sections = DwgRectSection(400, 600) + DwgRectSection(300, 500);
  const std::string oldOffsets = DwgRectSection(20, 30) + DwgDoubles({350});
  MvJointSizeMap sizes;
  sizes[0] = {"b", "a"};
  sizes[1] = {"d", "c"};
  Row row{"VRectReducer",
          "VProduct",
          nullptr,
          {"a", "b", "c", "d", "e", "f", "l"},
          {{"a", 600}, {"b", 400}, {"c", 500}, {"d", 300}, {"e", -30}, {"f", -20}, {"l", 350}},
          {400, 600, 300, 500, 30, 20, 350},
          true,
          sizes,
          ReducerJoints(-30, -20),
          sections + DwgRectSection(-30, -20) + DwgDoubles({350}),
          kRectBody,
          {{12, kFlangedEnds, sections + oldOffsets, {400, 600, 300, 500, 20, 30, 350}, ReducerJoints(-20, -30)},
           {15, kFlangedEnds, sections + oldOffsets, {400, 600, 300, 500, -20, 130, 350},
            ReducerJoints(20, -130)}}};
  row.dimensionNames = PatternNames("RR", "STR(RR)\xA7STRID(a)\xA7STR(x)\xA7STRID(c)", "RR600x500");
  row.fileItems = FileDoubles({400, 600, 300, 500, -30, -20, 350});
  return row;
}

// A transition's joints: the rectangle 500 wide and 400 high, the circle Ø315, length
// 450; the circle's centre at y = -((a - D)/2 + f), z = (b - D)/2 + e.
std::vector<Joint> TransitionJoints(double e, double f) {
  return {{0, "VRectFlanged", 400, AcGePoint3d(-225, 0, 0), kBack, kDown, 500},
          {1, "VCircMale", 315, AcGePoint3d(225, -(92.5 + f), 42.5 + e), kAhead, kUp}};
}

// A transition (or roof transition of the circular kind) from 500 x 400 to Ø315, e 10
// and f 20, length 450. Records of version 12 and 15 with e 20 and f 30: before 13 the
// offsets were filed as D/2 - e and D/2 - f, before 16 f as D - a - f.
// Its pattern "STR(model)§STRID(a)§STR(x)§STRID(d)" names it model500x315.
Row TransitionRow(const char* className, const char* notA, const char* model, const char* pattern,
                  const char* named) {
  const std::string sections = DwgRectSection(400, 500) + DwgDoubles({315});
  const std::string oldOffsets = DwgRectSection(20, 30) + DwgDoubles({450});
  MvJointSizeMap sizes;
  sizes[0] = {"b", "a"};
  sizes[1] = {"d", ""};
  Row row{className,
          "VProduct",
          notA,
          {"a", "b", "d", "e", "f", "l"},
          {{"a", 500}, {"b", 400}, {"d", 315}, {"e", 10}, {"f", 20}, {"l", 450}},
          {400, 500, 315, 147.5, 137.5, 450},
          false,
          sizes,
          TransitionJoints(10, 20),
          sections + DwgRectSection(10, 20) + DwgDoubles({450}),
          kRectBody,
          {{12, kTransitionEnds, sections + oldOffsets, {400, 500, 315, 20, 30, 450}, TransitionJoints(137.5, 127.5)},
           {15, kTransitionEnds, sections + oldOffsets, {400, 500, 315, 137.5, 372.5, 450},
            TransitionJoints(20, -215)}}};
  row.dimensionNames = PatternNames(model, pattern, named);
  row.fileItems = FileDoubles({400, 500, 315, 10, 20, 450});
  return row;
}

// A roof transition 500 across x ("height") and 400 across y ("width"), 1200 long, the
// roof line 300 below the top, the roof at 0.5 rad.
Row RoofTransitionRow() {
  const AcGeVector3d up(0, 0, 1), down(0, 0, -1);
  Row row{"VRectRoofTransition",
          "VProduct",
          nullptr,
          {"angle", "height", "length", "length1", "width"},
          {{"height", 500}, {"width", 400}, {"length", 1200}, {"length1", 300}, {"angle", 0.5}},
          {400, 500, 1200, 300, 0.5},
          false,
          {},
          {{0, "VRectFlanged", 400, AcGePoint3d(0, 0, -600), down, kDown, 500},
           {1, "VRectFlanged", 400, AcGePoint3d(0, 0, 600), up, kUp, 500}},
          DwgRectSection(400, 500) + DwgDoubles({1200, 300, 0.5}),
          kRectBody};
  row.dimensionNames = PatternNames("RT", "STR(RT)\xA7STRID(height)\xA7STR(x)\xA7STRID(width)", "RT500x400");
  row.fileItems = FileDoubles({400, 500, 1200, 300, 0.5});
  return row;
}

// A short transition from 400 x 200 to Ø250 over 100.
Row ShortTransitionRow() {
  Row row{"VRectCircShortTrans",
          "VProduct",
          nullptr,
          {"a", "b", "d", "l"},
          {{"a", 400}, {"b", 200}, {"d", 250}, {"l", 100}},
          {200, 400, 250, 100},
          false,
          {},
          {{0, "VRectFlanged", 200, AcGePoint3d(-50, 0, 0), kBack, kDown, 400},
           {1, "VCircMale", 250, AcGePoint3d(50, 0, 0), kAhead, kUp}},
          DwgRectSection(200, 400) + DwgDoubles({250, 100}),
          kRectBody};
  row.dimensionNames = PatternNames("RK", "STR(RK)\xA7STRID(a)\xA7STR(x)\xA7STRID(d)", "RK400x250");
  row.fileItems = FileDoubles({200, 400, 250, 100});
  return row;
}

std::vector<Row> FittingRows() {
  return {ReducerRow(),
          TransitionRow("VRectCircTrans", nullptr, "RU", "STR(RU)\xA7STRID(a)\xA7STR(x)\xA7STRID(d)", "RU500x315"),
          TransitionRow("VRectCircRoofTrans", "VRectCircTrans", "RV", "STR(RV)\xA7STRID(a)\xA7STR(x)\xA7STRID(d)",
                        "RV500x315"),
          RoofTransitionRow(), ShortTransitionRow()};
}

INSTANTIATE_TEST_SUITE_P(RectangularFittings, ProductKit, ::testing::ValuesIn(FittingRows()), RowName);

TEST(RectangularFittingKitNames, InEveryCountry) {
  ExpectDimensionNamesInEveryCountry("RectangularFittingKitNamesIn", FittingRows());
}

TEST(RectangularFittingKitNamesIn, DISABLED_SE) { ExpectDimensionNames(FittingRows()); }
TEST(RectangularFittingKitNamesIn, DISABLED_DK) { ExpectDimensionNames(FittingRows()); }

TEST(RectangularFittingKitInCadhost, EveryRecordComesBackFromTheHost) { ExpectRecordsSurviveCadhost(FittingRows()); }

}  // namespace
}  // namespace kit
