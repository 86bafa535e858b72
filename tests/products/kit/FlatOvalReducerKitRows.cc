// The kit's rows of the flat-oval reducers, the transitions to circular and to
// rectangular ducts and the insulation stop, and their cadhost step.
#include <string>
#include <vector>

#include "catalogue/MvProportionValues.h"
#include "products/kit/ProductKit.h"

namespace kit {
namespace {

const AcGeVector3d kBack(-1, 0, 0), kDown(0, -1, 0), kAhead(1, 0, 0), kUp(0, 1, 0);

// The place of the classes' bodies in the body dispatch.
constexpr int kFittingBody = 35;

const std::vector<const char*> kMaleEnds = {"VFlatOvalMale", "VFlatOvalMale"};

// The proportion table's defaults (the rows run without a table): the reducer allowance
// 203.2, the transition length 152.4 and the coefficients of the rectangular
// transitions' length, 0.0266 x² - 0.1764 x + 355.6 for a width step x.
const MvProportionValues kTable;
const double kReducerAllowance = kTable.foTransLengthAlt;
const double kTransLength = kTable.foTransLength;
double RectTransLength(double x) { return kTable.foRectTransA * x * x - kTable.foRectTransB * x + kTable.foRectTransC; }

// The class's own name (an empty pattern) in "SE" and "DK", and the name of the pattern
// "FO" + width1 + "/" + the outlet's size (by its parameter's name), which the classes
// that consult no pattern ignore.
std::vector<DimensionName> Names(const char* se, const char* dk, const char* patterned,
                                 const char* pattern = "STR(FO)\xA7STRID(width1)\xA7STR(/)\xA7STRID(width2)") {
  return {{"SE", "P", "", se}, {"DK", "P", "", dk}, {"SE", "FO", pattern, patterned}};
}

MvJointSizeMap TwoSections() {
  MvJointSizeMap sizes;
  sizes[0] = {"height1", "width1"};
  sizes[1] = {"height2", "width2"};
  return sizes;
}

const std::vector<std::string> kReducerNames = {"height1",    "height2",     "length", "offsetHeight",
                                                "offsetType", "offsetWidth", "width1", "width2"};

// A reducer's joints: inlet 600 x 300, outlet 500 x 250 centred at y = -(50 + ow),
// z = 25 + oh.
std::vector<Joint> ReducerJoints(double length, double oh, double ow) {
  return {{0, "VFlatOvalMale", 300, AcGePoint3d(-length / 2, 0, 0), kBack, kDown, 600},
          {1, "VFlatOvalMale", 250, AcGePoint3d(length / 2, -(50 + ow), 25 + oh), kAhead, kUp, 500}};
}

// The items of a reducer from 600 x 300 to 500 x 250 with those offsets and length.
std::string ReducerItems(double oh, double ow, double length) {
  return DwgRectSection(300, 600) + DwgRectSection(250, 500) + DwgRectSection(oh, ow) + DwgDoubles({length});
}

// A reducer from 600 x 300 to 500 x 250 written offsets 7 and 3 and length 100: by name
// centred (-25, -50) over half the width step and the allowance. Records: version 27
// with a stored width offset of 0 reads centred; version 28 holds the offsets as they
// are.
Row ReducerRow() {
  const double length = 100.0 / 2 + kReducerAllowance;
  Row row{"VFlatOvalReducer",
          "VProduct",
          nullptr,
          kReducerNames,
          {{"height1", 300}, {"width1", 600}, {"height2", 250}, {"width2", 500},
           {"offsetHeight", 7}, {"offsetWidth", 3}, {"length", 100}, {"offsetType", 5}},
          {300, 600, 250, 500, -25, -50, length},
          true,
          TwoSections(),
          ReducerJoints(length, -25, -50),
          ReducerItems(-25, -50, length),
          kFittingBody,
          {{27, kMaleEnds, ReducerItems(9, 0, 260), {300, 600, 250, 500, -25, -50, 260}, ReducerJoints(260, -25, -50)},
           {28, kMaleEnds, ReducerItems(-10, -70, 260), {300, 600, 250, 500, -10, -70, 260},
            ReducerJoints(260, -10, -70)}}};
  row.dimensionNames = Names("P 600x300 N-500x250 N", "P 600x300-N-500x250-N", "FO600/500");
  row.fileItems = FileDoubles({300, 600, 250, 500, -25, -50, length});
  row.lining = Lining{"P", "P 550x250 N-450x200 N", "P 600x300 N-500x250 N"};
  row.flangeMove = 82.55;
  return row;
}

// The eccentric reducer of the same sizes keeps the written offsets: 0 and -100, the top
// and left sides flush ("FOTL"); its length the whole width step and the allowance. Its
// defaults leave the lining allowance, as those of every eccentric class here. A
// version-27 record's width offset 20 counts from the centred placement: -50 - 20.
Row EccReducerRow() {
  const double length = 100.0 + kReducerAllowance;
  Row row{"VFlatOvalEccReducer",
          "VFlatOvalReducer",
          nullptr,
          kReducerNames,
          {{"height1", 300}, {"width1", 600}, {"height2", 250}, {"width2", 500},
           {"offsetHeight", 0}, {"offsetWidth", -100}, {"length", 100}, {"offsetType", 5}},
          {300, 600, 250, 500, 0, -100, length},
          true,
          TwoSections(),
          ReducerJoints(length, 0, -100),
          ReducerItems(0, -100, length),
          kFittingBody,
          {{27, kMaleEnds, ReducerItems(9, 20, 260), {300, 600, 250, 500, -25, -70, 260},
            ReducerJoints(260, -25, -70)}}};
  row.dimensionNames = Names("P 600x300 N-500x250 N-FOTL", "P 600x300-N-500x250-N-FOTL", "FO600/500-FOTL");
  row.fileItems = FileDoubles({300, 600, 250, 500, 0, -100, length});
  row.lining = Lining{"P", "P 550x250 N-450x200 N-FOTL", "P 550x250 N-450x200 N-FOTL"};
  row.flangeMove = 82.55;
  return row;
}

// A circular transition's joints: inlet 600 x 300, the circle Ø400 at y = -(100 + ow),
// z = -50 + oh.
std::vector<Joint> CircTransJoints(double length, double oh, double ow) {
  return {{0, "VFlatOvalMale", 300, AcGePoint3d(-length / 2, 0, 0), kBack, kDown, 600},
          {1, "VCircMale", 400, AcGePoint3d(length / 2, -(100 + ow), -50 + oh), kAhead, kUp}};
}

const char* const kCircPattern = "STR(FO)\xA7STRID(width1)\xA7STR(/)\xA7STRID(diameter2)";

std::string CircTransItems(double oh, double ow, double length) {
  return DwgRectSection(300, 600) + DwgDoubles({400}) + DwgRectSection(oh, ow) + DwgDoubles({length});
}

// A transition from 600 x 300 to Ø400 whose sample writes the offsets (oh, ow) and the
// length 90, and what the class makes of them; a version-27 record with a stored width
// offset of 0 reads centred.
struct CircTransCase {
  const char* className;
  const char* parent;
  double writtenOh, writtenOw;
  double oh, ow, length;
  std::vector<DimensionName> names;
  Lining lining;
};

Row CircTransRow(const CircTransCase& c) {
  MvJointSizeMap sizes;
  sizes[0] = {"height1", "width1"};
  sizes[1] = {"diameter2", ""};
  Row row{c.className,
          c.parent,
          nullptr,
          {"diameter2", "height1", "length", "offsetHeight", "offsetType", "offsetWidth", "width1"},
          {{"height1", 300}, {"width1", 600}, {"diameter2", 400}, {"offsetHeight", c.writtenOh},
           {"offsetWidth", c.writtenOw}, {"length", 90}, {"offsetType", 5}},
          {300, 600, 400, c.oh, c.ow, c.length},
          true,
          sizes,
          CircTransJoints(c.length, c.oh, c.ow),
          CircTransItems(c.oh, c.ow, c.length),
          kFittingBody,
          {{27, {"VFlatOvalMale", "VCircMale"}, CircTransItems(9, 0, 260), {300, 600, 400, 50, -100, 260},
            CircTransJoints(260, 50, -100)}}};
  row.dimensionNames = c.names;
  row.fileItems = FileDoubles({300, 600, 400, c.oh, c.ow, c.length});
  row.lining = c.lining;
  row.flangeMove = 82.55;
  return row;
}

// A rectangular transition's joints: the flat oval 600 x 300, the rectangle 500 x 250
// at y = -(50 + ow), z = 25 + oh; the flanged end of the current flange type (0, no
// flange length).
std::vector<Joint> RectTransJoints(double length, double oh, double ow) {
  return {{0, "VFlatOvalMale", 300, AcGePoint3d(-length / 2, 0, 0), kBack, kDown, 600},
          {1, "VRectFlanged", 250, AcGePoint3d(length / 2, -(50 + ow), 25 + oh), kAhead, kUp, 500}};
}

std::string RectTransItems(double oh, double ow, double length) {
  return DwgRectSection(300, 600) + DwgRectSection(250, 500) + DwgDoubles({oh, ow, length});
}

// A transition from the flat oval 600 x 300 to the rectangle 500 x 250; no pattern is
// consulted, the rectangle is named first and the length last.
Row RectTransRow() {
  const double length = RectTransLength(50);
  Row row{"VFlatOvalRectTrans",
          "VProduct",
          nullptr,
          {"height1", "height2", "length", "offsetHeight", "offsetWidth", "width1", "width2"},
          {{"height1", 300}, {"width1", 600}, {"height2", 250}, {"width2", 500},
           {"offsetHeight", 7}, {"offsetWidth", 3}, {"length", 100}},
          {300, 600, 250, 500, -25, -50, length},
          true,
          TwoSections(),
          RectTransJoints(length, -25, -50),
          RectTransItems(-25, -50, length),
          kFittingBody,
          {{27, {"VFlatOvalMale", "VRectFlanged"}, RectTransItems(9, 0, 260), {300, 600, 250, 500, -25, -50, 260},
            RectTransJoints(260, -25, -50)}}};
  row.dimensionNames = Names("P 500x250-600x300 N-413", "P 500x250-600x300-N-413", "FO 500x250-600x300 N-413");
  row.fileItems = FileDoubles({300, 600, 250, 500, -25, -50, length});
  row.lining = Lining{"P", "P 450x200-550x250 N-413", "P 500x250-600x300 N-413"};
  row.flangeMove = 82.55;
  return row;
}

// The eccentric one keeps the written offsets 0 and -100: the tops and the +y sides
// flush, which it names "FOTR" (the reducer's "FOTL"); its length on the whole step.
Row RectEccTransRow() {
  const double length = RectTransLength(100);
  Row row{"VFlatOvalRectEccTrans",
          "VFlatOvalRectTrans",
          nullptr,
          {"height1", "height2", "length", "offsetHeight", "offsetType", "offsetWidth", "width1", "width2"},
          {{"height1", 300}, {"width1", 600}, {"height2", 250}, {"width2", 500},
           {"offsetHeight", 0}, {"offsetWidth", -100}, {"length", 100}, {"offsetType", 3}},
          {300, 600, 250, 500, 0, -100, length},
          true,
          TwoSections(),
          RectTransJoints(length, 0, -100),
          RectTransItems(0, -100, length),
          kFittingBody};
  row.dimensionNames = Names("P 500x250-600x300 N-604-FOTR", "P 500x250-600x300-N-604-FOTR",
                             "FO 500x250-600x300 N-604-FOTR");
  row.fileItems = FileDoubles({300, 600, 250, 500, 0, -100, length});
  row.lining = Lining{"P", "P 450x200-550x250 N-604-FOTR", "P 450x200-550x250 N-604-FOTR"};
  row.flangeMove = 82.55;
  return row;
}

// A stop from 500 x 250 to 400 x 200 with two male ends: by name 6.35 long. Its names
// keep the lining and consult no pattern.
Row InsulationStopRow() {
  const double length = 6.35;
  Row row{"VFlatOvalInsulationStop",
          "VProduct",
          nullptr,
          {"height1", "height2", "length", "width1", "width2"},
          {{"height1", 250}, {"width1", 500}, {"height2", 200}, {"width2", 400}, {"length", 100}},
          {250, 500, 200, 400, length},
          true,
          TwoSections(),
          {{0, "VFlatOvalMale", 250, AcGePoint3d(-length / 2, 0, 0), kBack, kDown, 500},
           {1, "VFlatOvalMale", 200, AcGePoint3d(length / 2, 0, 0), kAhead, kUp, 400}},
          DwgRectSection(250, 500) + DwgRectSection(200, 400) + DwgDoubles({length}),
          kFittingBody};
  row.dimensionNames = Names("P 500x250 N-400x200 N", "P 500x250-N-400x200-N", "FO 500x250 N-400x200 N");
  row.fileItems = FileDoubles({250, 500, 200, 400, length});
  row.lining = Lining{"P", "P 500x250 N-400x200 N", "P 500x250 N-400x200 N"};
  row.flangeMove = 82.55;
  return row;
}

std::vector<Row> ReducerRows() {
  return {ReducerRow(),
          EccReducerRow(),
          CircTransRow({"VFlatOvalCircTrans", "VProduct", 7, 3, 50, -100, 200.0 / 2 + kTransLength,
                        Names("P 600x300 N-400", "P 600x300-N-400", "FO600/400", kCircPattern),
                        Lining{"P", "P 550x250 N-350", "P 600x300 N-400"}}),
          CircTransRow({"VFlatOvalCircEccTrans", "VFlatOvalCircTrans", 100, -100, 100, -100, 200.0 + kTransLength,
                        Names("P 600x300 N-400-FOB", "P 600x300-N-400-FOB", "FO600/400-FOB", kCircPattern),
                        Lining{"P", "P 550x250 N-350-FOB", "P 550x250 N-350-FOB"}}),
          RectTransRow(),
          RectEccTransRow(),
          InsulationStopRow()};
}

INSTANTIATE_TEST_SUITE_P(FlatOvalReducers, ProductKit, ::testing::ValuesIn(ReducerRows()), RowName);

TEST(FlatOvalReducerKitNames, InEveryCountry) {
  ExpectDimensionNamesInEveryCountry("FlatOvalReducerKitNamesIn", ReducerRows());
}

TEST(FlatOvalReducerKitNamesIn, DISABLED_SE) { ExpectDimensionNames(ReducerRows()); }
TEST(FlatOvalReducerKitNamesIn, DISABLED_DK) { ExpectDimensionNames(ReducerRows()); }

TEST(FlatOvalReducerKitInCadhost, EveryRecordComesBackFromTheHost) { ExpectRecordsSurviveCadhost(ReducerRows()); }

}  // namespace
}  // namespace kit
