// The kit's rows of the flat-oval crosses and reducer crosses, with flat-oval and with
// circular branches, and their cadhost step.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "products/kit/FlatOvalBranchKit.h"
#include "products/kit/ProductKit.h"

namespace kit {
namespace {

// Builds the expected data of 22 cross classes and runs the shared product checks on them. Two
// list functions describe the classes as Cross values with the lengths worked out for one set of
// sizes, and CrossRow turns each into a Row: sample input, parameter values, joints, record items
// and names. All of these derive from the same Cross, so a changed length or size reaches the
// joints, parameters and record together. CrossRows then feeds the parameterised suite, the name
// tests and the cadhost test.
constexpr double kLongReducerAllowance = 10 * 25.4;  // mm
// The sample's sizes: a run of 500 x 300, flat-oval branches of 400 x 200 and 350 x 150
// or circular ones of 200 and 160, a reduced end of 420 x 250; a boot offset of 120.
constexpr double kHeight1 = 300, kWidth1 = 500, kHeight3 = 200, kWidth3 = 400, kHeight4 = 150, kWidth4 = 350;
constexpr double kDiameter3 = 200, kDiameter4 = 160, kHeight2 = 250, kWidth2 = 420, kBootOffset = 120;

const AcGeVector3d kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

enum class Branch { FlatOval, Circular };
// Side and Boot branches leave along -y and +y, a boot shifted along the run by kBootOffset;
// FlatSide branches leave along z; Lateral ones lean towards +x. The Exp and Radiussed classes use
// Side, since only their lengths differ.
enum class Place { Side, FlatSide, Boot, Lateral };

// One cross class: its family, its form and the lengths its rules give the sample.
struct Cross {
  const char* className;
  const char* parent;
  Branch branch;
  Place place;
  bool reducer;
  // length1 is the run without any reduced end, and length2 the branch end's distance from the
  // run's axis, measured along the branch. length3 and length4 reach only the parameters and the
  // record; no joint position depends on them.
  double length1, length2, length3, length4;
  // Comes last with a default so that the class tables can leave it out; it counts only when
  // reducer is set.
  double reducingAllowance = kReducerTeeLength;
};

bool IsCircular(const Cross& cross) { return cross.branch == Branch::Circular; }
// Half the larger of the two size drops plus the allowance: the drops are 80 in width and 50 in
// height, so 40 + 152.4 = 192.4, or 40 + 254 = 294 with the long allowance.
double Length5(const Cross& cross) {
  return std::max(kWidth1 - kWidth2, kHeight1 - kHeight2) / 2 + cross.reducingAllowance;
}

// Where a branch end lies on the side at -y (side -1, joint 1) or +y (side +1, joint 3).
Joint BranchJoint(const Cross& cross, int index, double side) {
  const char* kind = IsCircular(cross) ? "VCircMale" : "VFlatOvalMale";
  // Joint 1 takes the sizes numbered 3 and joint 3 those numbered 4. A circular end passes its
  // diameter as the height and 0 as the width.
  const double height = IsCircular(cross) ? (index == 1 ? kDiameter3 : kDiameter4) : (index == 1 ? kHeight3 : kHeight4);
  const double width = IsCircular(cross) ? 0.0 : (index == 1 ? kWidth3 : kWidth4);
  const double l2 = cross.length2;
  switch (cross.place) {
    case Place::Side:
      return {index, kind, height, AcGePoint3d(0, side * l2, 0), side * kY, -kX, width};
    case Place::Boot:
      return {index, kind, height, AcGePoint3d(kBootOffset, side * l2, 0), side * kY, -kX, width};
    case Place::FlatSide:
      // The sign is turned round here: joint 1, with side -1, lies at +z and joint 3 at -z.
      return {index, kind, height, AcGePoint3d(0, 0, -side * l2), -side * kZ, kY, width};
    case Place::Lateral:
      break;
  }
  // Leaning at 45 degrees, the foot shifted by half the run's width / tan 45.
  const double c = std::cos(kLateral), s = std::sin(kLateral), shift = kWidth1 / (2 * std::tan(kLateral));
  // With length2 604.35 and a shift of 250, the flat-oval end lies at x = 427.34 - 250 = 177.34
  // and y = -427.34 or +427.34. The shift makes the branch's axis cross the run's side, y = 250,
  // at x = 0. The y axis is the direction turned by a right angle, mirrored with side.
  return {index,
          kind,
          height,
          AcGePoint3d(l2 * c - shift, side * l2 * s, 0),
          AcGeVector3d(c, side * s, 0),
          AcGeVector3d(-s, side * c, 0),
          width};
}

// The run's ends at -+length1/2 (both with the y axis +y), the reduced end length5
// further; the branch ends.
std::vector<Joint> CrossJoints(const Cross& cross) {
  // Only joint 2 moves for a reducer. A VFlatOvalX run of 501.6 ends at -250.8 and 250.8; its
  // reducer ends at 250.8 + 192.4 = 443.2, while joint 0 and the branches stay where they were.
  const double half = cross.length1 / 2;
  return {{0, "VFlatOvalMale", kHeight1, AcGePoint3d(-half, 0, 0), -kX, kY, kWidth1},
          BranchJoint(cross, 1, -1),
          {2, "VFlatOvalMale", cross.reducer ? kHeight2 : kHeight1,
           AcGePoint3d(half + (cross.reducer ? Length5(cross) : 0.0), 0, 0), kX, kY, cross.reducer ? kWidth2 : kWidth1},
          BranchJoint(cross, 3, 1)};
}

// The values after the cross's own: the boot offset or the angle, the reduced end.
std::vector<double> FormValues(const Cross& cross) {
  std::vector<double> values;
  if (cross.place == Place::Boot) values.push_back(kBootOffset);
  if (cross.place == Place::Lateral) values.push_back(kLateral);
  // Params and ClassItems both append these in this order, so the reduced end goes width first
  // even in the record, unlike the other sections there.
  if (cross.reducer) values.insert(values.end(), {kWidth2, kHeight2, Length5(cross)});
  return values;
}

// The order is fixed: run, branches, four lengths, form values, each width before its height.
// VFlatOvalReducerBootX gives 500, 300, 400, 200, 350, 150, 603.2, 402.4, 603.2, 603.2, 120, 420,
// 250, 192.4.
std::vector<double> Params(const Cross& cross) {
  std::vector<double> params = {kWidth1, kHeight1};
  if (IsCircular(cross)) {
    params.insert(params.end(), {kDiameter3, kDiameter4});
  } else {
    params.insert(params.end(), {kWidth3, kHeight3, kWidth4, kHeight4});
  }
  params.insert(params.end(), {cross.length1, cross.length2, cross.length3, cross.length4});
  for (double value : FormValues(cross)) params.push_back(value);
  return params;
}

// Holds the same values as Params in the same sequence of groups, but the run and the flat-oval
// branches are passed as sections, height first. Circular branches are single doubles.
std::string ClassItems(const Cross& cross) {
  const std::string branches = IsCircular(cross)
                                   ? DwgDoubles({kDiameter3}) + DwgDoubles({kDiameter4})
                                   : DwgRectSection(kHeight3, kWidth3) + DwgRectSection(kHeight4, kWidth4);
  std::string items = DwgRectSection(kHeight1, kWidth1) + branches +
                      DwgDoubles({cross.length1, cross.length2, cross.length3, cross.length4});
  for (double value : FormValues(cross)) items += DwgDoubles({value});
  return items;
}

// The name's groups after the code, every size less the lining allowance; each group of
// a flat-oval cross followed by the separator sep and the flange text "N" of the joint
// numbered as the group, each flat-oval group of a circular-branch cross by its own.
std::string NameAfterCode(const Cross& cross, const std::string& sep, double lining) {
  // The cast drops decimals; the sizes and the lining used here are whole numbers, so nothing is
  // lost: 500 less 50 gives "450".
  const auto number = [&](double size) { return std::to_string(static_cast<int>(size - lining)); };
  const auto group = [&](double width, double height) { return number(width) + "x" + number(height) + sep + "N"; };
  std::string text = group(kWidth1, kHeight1);
  // The reduced end comes straight after the run, before the branches, although its joint is
  // number 2: "500x300 N-420x250 N-400x200 N-350x150 N" with a space as separator.
  if (cross.reducer) text += "-" + group(kWidth2, kHeight2);
  // Circular branches carry neither separator nor flange text: "500x300 N-200-160".
  if (IsCircular(cross)) return text + "-" + number(kDiameter3) + "-" + number(kDiameter4);
  return text + "-" + group(kWidth3, kHeight3) + "-" + group(kWidth4, kHeight4);
}

// A lateral puts its angle right behind the code, as in "P45\xB0 500x300 N-200-160". The degree
// sign is the single byte B0, not UTF-8, so comparisons with the name must be bytewise.
std::string Name(const Cross& cross, const char* model, const std::string& sep, double lining = 0) {
  return std::string(model) + (cross.place == Place::Lateral ? "45\xB0 " : " ") + NameAfterCode(cross, sep, lining);
}

// Joins the parts for one class. The published names, the sample map and the joint sizes branch on
// the same three questions (circular, place, reducer), so a new parameter has to be added to each
// of them as well as to Params and ClassItems.
Row CrossRow(const Cross& cross) {
  std::vector<std::string> names = {"height1", "length1", "length2", "length3", "length4", "width1"};
  if (IsCircular(cross)) {
    names.insert(names.end(), {"diameter3", "diameter4"});
  } else {
    names.insert(names.end(), {"height3", "width3", "height4", "width4"});
  }
  if (cross.place == Place::Boot) names.push_back("bootOffset");
  if (cross.place == Place::Lateral) names.push_back("angle");
  if (cross.reducer) names.insert(names.end(), {"height2", "length5", "width2"});
  // The names above are appended by condition, out of order; sorting gives the alphabetical lists
  // that the hand-written rows of other classes have.
  std::sort(names.begin(), names.end());

  // Every name the class publishes, the lengths among them only to be replaced.
  MvObject::DataMap sample = {{"height1", kHeight1}, {"width1", kWidth1}, {"length1", 700},
                              {"length2", 800},      {"length3", 900},    {"length4", 1000}};
  if (IsCircular(cross)) {
    sample["diameter3"] = kDiameter3;
    sample["diameter4"] = kDiameter4;
  } else {
    sample.insert({{"height3", kHeight3}, {"width3", kWidth3}, {"height4", kHeight4}, {"width4", kWidth4}});
  }
  if (cross.place == Place::Boot) sample["bootOffset"] = kBootOffset;
  if (cross.place == Place::Lateral) sample["angle"] = kLateral;
  // length5 starts at 1100, a value the rules never give, so the expected 192.4 or 294 can't come
  // from the input merely being kept.
  if (cross.reducer) sample.insert({{"height2", kHeight2}, {"width2", kWidth2}, {"length5", 1100}});

  MvJointSizeMap sizes;
  // Each joint index maps to the names of its height and width, in that order, matching the sizes
  // in CrossJoints. A circular joint leaves the second name empty.
  sizes[0] = {"height1", "width1"};
  sizes[2] = cross.reducer ? std::pair<std::string, std::string>{"height2", "width2"}
                           : std::pair<std::string, std::string>{"height1", "width1"};
  if (IsCircular(cross)) {
    sizes[1] = {"diameter3", ""};
    sizes[3] = {"diameter4", ""};
  } else {
    sizes[1] = {"height3", "width3"};
    sizes[3] = {"height4", "width4"};
  }

  Row row{cross.className, cross.parent,       nullptr,           names,       sample, Params(cross), true,
          sizes,           CrossJoints(cross), ClassItems(cross), kFittingBody};
  // The crosses consult no product-code pattern.
  row.dimensionNames = {{"SE", "P", "", Kept(Name(cross, "P", " "))},
                        {"DK", "P", "", Kept(Name(cross, "P", "-"))},
                        {"SE", "FO", "STR(FO)\xA7STRID(width1)", Kept(Name(cross, "FO", " "))}};
  // Every cross clears the allowance in its defaults.
  row.lining = Lining{"P", Name(cross, "P", " ", 50), Name(cross, "P", " ")};
  row.flangeMove = 82.55;
  return row;
}

// The lateral lengths follow the first branch, numbered 3, and not the narrower fourth. Flat-oval
// gives about 667.29 and 604.35, circular about 384.44 and 504.35.
const double kLateralLength1 = LateralLength1(kWidth3);
const double kLateralLength2 = LateralLength2(kWidth3, kWidth1);
const double kCircLateralLength1 = LateralLength1(kDiameter3);
const double kCircLateralLength2 = LateralLength2(kDiameter3, kWidth1);

// Lists the five flat-oval forms, or their reducers when asked. The lengths are the same in both
// cases.
std::vector<Cross> FlatOvalBranchCrosses(bool reducer) {
  using enum Branch;
  using enum Place;
  // square1 = 400 + 101.6 = 501.6 and square2 = 250 + 50.8 = 300.8.
  const double square1 = kWidth3 + 2 * kRunCollar, square2 = kWidth1 / 2 + kBranchLength;
  // boot1 = 603.2 and boot2 = 402.4. The Exp class shares boot2 but has its own run length, exp1 =
  // 552.4.
  const double boot1 = kWidth3 + 2 * kBootCollar, boot2 = kWidth1 / 2 + kBootBranchLength;
  const double exp1 = kWidth3 + 2 * kExpRunCollar;
  // On the flat side the branch's height lies along the run and the run's half height is what it
  // must clear: 200 + 101.6 = 301.6 and 150 + 50.8 = 200.8.
  const double flat1 = kHeight3 + 2 * kRunCollar, flat2 = kHeight1 / 2 + kBranchLength;
  const std::vector<Cross> crosses = {
      {"VFlatOvalX", "VProduct", FlatOval, Side, false, square1, square2, kWidth3, kWidth4},
      {"VFlatOvalBootX", "VFlatOvalX", FlatOval, Boot, false, boot1, boot2, boot1, boot1},
      {"VFlatOvalExpX", "VFlatOvalX", FlatOval, Side, false, exp1, boot2, exp1, exp1},
      {"VFlatOvalFlatX", "VFlatOvalX", FlatOval, FlatSide, false, flat1, flat2, kWidth3, kWidth4},
      {"VFlatOvalLateralX", "VFlatOvalX", FlatOval, Lateral, false, kLateralLength1, kLateralLength2, kWidth3,
       kWidth4}};
  if (!reducer) return crosses;
  // Paired with crosses by index: both lists need the same length and order, or a class gets
  // another's geometry or the loop reads past the end. Each reducer's parent is the plain cross of
  // its own form.
  const char* reducers[][2] = {{"VFlatOvalReducerX", "VFlatOvalX"},
                               {"VFlatOvalReducerBootX", "VFlatOvalBootX"},
                               {"VFlatOvalReducerExpX", "VFlatOvalExpX"},
                               {"VFlatOvalReducerFlatX", "VFlatOvalFlatX"},
                               {"VFlatOvalReducerLateralX", "VFlatOvalLateralX"}};
  std::vector<Cross> reduced = crosses;
  for (std::size_t i = 0; i < reduced.size(); ++i) {
    reduced[i].className = reducers[i][0];
    reduced[i].parent = reducers[i][1];
    reduced[i].reducer = true;
  }
  return reduced;
}

std::vector<Cross> CircularBranchCrosses(bool reducer) {
  using enum Branch;
  using enum Place;
  const double square1 = kDiameter3 + 2 * kRunCollar, square2 = kWidth1 / 2 + kBranchLength;
  // Circular boots use a shorter branch length than flat-oval ones, so boot2 is 250 + 101.6 =
  // 351.6 here, and again serves the Exp class too.
  const double boot1 = kDiameter3 + 2 * kBootCollar, boot2 = kWidth1 / 2 + kCircBootBranchLength;
  const double exp1 = kDiameter3 + 2 * kExpRunCollar;
  const double flat2 = kHeight1 / 2 + kBranchLength;
  // The radiussed form has 2 mm more run than the square one, 303.6, and a shorter branch, 275.4.
  const double radiussed1 = kDiameter3 + 2 * kRunCollar + 2, radiussed2 = kWidth1 / 2 + kRadiussedBranchLength;
  const std::vector<Cross> crosses = {
      {"VFlatOvalCircX", "VProduct", Circular, Side, false, square1, square2, kDiameter3, kDiameter4},
      {"VFlatOvalBootCircX", "VFlatOvalCircX", Circular, Boot, false, boot1, boot2, boot1, boot1},
      {"VFlatOvalCircExpX", "VFlatOvalCircX", Circular, Side, false, exp1, boot2, exp1, exp1},
      {"VFlatOvalFlatCircX", "VFlatOvalCircX", Circular, FlatSide, false, square1, flat2, kDiameter3, kDiameter4},
      {"VFlatOvalLateralCircX", "VFlatOvalCircX", Circular, Lateral, false, kCircLateralLength1, kCircLateralLength2,
       kDiameter3, kDiameter4},
      {"VFlatOvalRadiussedCircX", "VFlatOvalCircX", Circular, Side, false, radiussed1, radiussed2, kDiameter3,
       kDiameter4}};
  if (!reducer) return crosses;
  const char* reducers[][2] = {{"VFlatOvalCircReducerX", "VFlatOvalCircX"},
                               {"VFlatOvalReducerBootCircX", "VFlatOvalBootCircX"},
                               {"VFlatOvalReducerCircExpX", "VFlatOvalCircExpX"},
                               {"VFlatOvalReducerFlatCircX", "VFlatOvalFlatCircX"},
                               {"VFlatOvalReducerLateralCircX", "VFlatOvalLateralCircX"},
                               {"VFlatOvalReducerRadiussedCircX", "VFlatOvalRadiussedCircX"}};
  std::vector<Cross> reduced = crosses;
  for (std::size_t i = 0; i < reduced.size(); ++i) {
    reduced[i].className = reducers[i][0];
    reduced[i].parent = reducers[i][1];
    reduced[i].reducer = true;
  }
  // Applies to the radiussed reducer alone and finds it by position, so that class must stay last
  // in both lists. Its length5 becomes 294.
  reduced.back().reducingAllowance = kLongReducerAllowance;
  return reduced;
}

// Five flat-oval and six circular forms, first plain and then as reducers. The rows are built anew
// at each call; Kept stores equal names once, so repeated calls add no text.
std::vector<Row> CrossRows() {
  std::vector<Row> rows;
  for (bool reducer : {false, true}) {
    for (const Cross& cross : FlatOvalBranchCrosses(reducer)) rows.push_back(CrossRow(cross));
    for (const Cross& cross : CircularBranchCrosses(reducer)) rows.push_back(CrossRow(cross));
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(FlatOvalCrosses, ProductKit, ::testing::ValuesIn(CrossRows()), RowName);

// The string passed here is the suite name of the two disabled tests below and has to be changed
// together with it.
TEST(FlatOvalCrossKitNames, InEveryCountry) {
  ExpectDimensionNamesInEveryCountry("FlatOvalCrossKitNamesIn", CrossRows());
}

// The DISABLED_ prefix keeps googletest from running these in an ordinary run; the ending names
// the country whose entries in dimensionNames are meant.
TEST(FlatOvalCrossKitNamesIn, DISABLED_SE) { ExpectDimensionNames(CrossRows()); }
TEST(FlatOvalCrossKitNamesIn, DISABLED_DK) { ExpectDimensionNames(CrossRows()); }

TEST(FlatOvalCrossKitInCadhost, EveryRecordComesBackFromTheHost) { ExpectRecordsSurviveCadhost(CrossRows()); }

}  // namespace
}  // namespace kit
