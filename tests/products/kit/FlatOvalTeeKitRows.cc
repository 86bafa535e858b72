// The kit's rows of the flat-oval tees and reducer tees, with flat-oval and with circular
// branches, and their cadhost step.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "products/kit/ProductKit.h"

namespace kit {
namespace {

constexpr double kRight = std::numbers::pi / 2;
constexpr double kLateral = std::numbers::pi / 4;
// The place of the classes' bodies in the body dispatch.
constexpr int kFittingBody = 35;
// The proportion table's defaults the tees' rules take (mm).
constexpr double kRunCollar = 2 * 25.4;
constexpr double kExpRunCollar = 3 * 25.4;
constexpr double kBootCollar = 4 * 25.4;
constexpr double kBranchLength = 2 * 25.4;
constexpr double kRadiussedBranchLength = 25.4;
constexpr double kCircBootBranchLength = 4 * 25.4;
constexpr double kBootBranchLength = 6 * 25.4;
constexpr double kReducerTeeLength = 6 * 25.4;
constexpr double kReducerAllowance = 8 * 25.4;

// The sample's sizes: a run of 500 x 300, a flat-oval branch of 400 x 200 or a circular
// one of 200, a reduced end of 420 x 250; the stored angle 0.25 and a boot offset of 120.
constexpr double kHeight1 = 300, kWidth1 = 500, kHeight3 = 200, kWidth3 = 400, kDiameter = 200;
constexpr double kHeight2 = 250, kWidth2 = 420, kBootAngle = 0.25, kBootOffset = 120;

const AcGeVector3d kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

enum class Branch { FlatOval, Circular };
enum class Place { Side, FlatSide, Boot };

// One tee class: its family, its form and the lengths its rules give the sample.
struct Tee {
  const char* className;
  const char* parent;
  Branch branch;
  Place place;
  bool lateral;
  bool reducer;
  double length1, length2, length3;
  double reducingAllowance = kReducerTeeLength;
  bool branchHeightFirst = false;
};

bool IsCircular(const Tee& tee) { return tee.branch == Branch::Circular; }
double Length4(const Tee& tee) { return std::max(kWidth1 - kWidth2, kHeight1 - kHeight2) / 2 + tee.reducingAllowance; }

// Where the joints lie for the tee's lengths and that angle: the run's ends at -+length1/2
// (joint 0 facing -x, its y axis +y; joint 2 facing +x, its y axis -y), the reduced end
// length4 further, the branch end length2 out along the branch, whose centre line
// crosses the run's side at x = 0 (no shift within three whole degrees of square), or
// at the boot offset, or on the flat side.
std::vector<Joint> TeeJoints(const Tee& tee, double angle, double length1, double length2) {
  const char* branchKind = IsCircular(tee) ? "VCircMale" : "VFlatOvalMale";
  const double branchHeight = IsCircular(tee) ? kDiameter : kHeight3;
  const double branchWidth = IsCircular(tee) ? 0.0 : kWidth3;
  const double wholeDegrees = std::trunc(angle * 180 / std::numbers::pi);
  const double shift = std::abs(wholeDegrees - 90) >= 3 ? kWidth1 / (2 * std::tan(angle)) : 0.0;
  AcGePoint3d foot(length2 * std::cos(angle) - shift, -length2 * std::sin(angle), 0);
  AcGeVector3d out(std::cos(angle), -std::sin(angle), 0);
  AcGeVector3d across(-std::sin(angle), -std::cos(angle), 0);
  if (tee.place == Place::Boot) foot = AcGePoint3d(kBootOffset, -length2, 0);
  if (tee.place == Place::FlatSide) {
    foot = AcGePoint3d(0, 0, length2);
    out = kZ;
    across = kY;
  }
  const double endX = length1 / 2 + (tee.reducer ? Length4(tee) : 0.0);
  return {{0, "VFlatOvalMale", kHeight1, AcGePoint3d(-length1 / 2, 0, 0), -kX, kY, kWidth1},
          {1, branchKind, branchHeight, foot, out, across, branchWidth},
          {2, "VFlatOvalMale", tee.reducer ? kHeight2 : kHeight1, AcGePoint3d(endX, 0, 0), kX, -kY,
           tee.reducer ? kWidth2 : kWidth1}};
}

double SampleAngle(const Tee& tee) { return tee.lateral ? kLateral : kRight; }

// The values after the tee's own: the boot offset, the reduced end.
std::vector<double> FormValues(const Tee& tee) {
  std::vector<double> values;
  if (tee.place == Place::Boot) values.push_back(kBootOffset);
  if (tee.reducer) values.insert(values.end(), {kWidth2, kHeight2, Length4(tee)});
  return values;
}

std::vector<double> Params(const Tee& tee, double angle) {
  std::vector<double> params = {kWidth1, kHeight1};
  if (IsCircular(tee)) {
    params.push_back(kDiameter);
  } else {
    params.insert(params.end(), {kWidth3, kHeight3});
  }
  params.insert(params.end(), {tee.length1, tee.length2, tee.length3, 0.0, kBootAngle, angle});
  for (double value : FormValues(tee)) params.push_back(value);
  return params;
}

// The record's items up to bootAngle.
std::string HeadItems(const Tee& tee) {
  const std::string branch = IsCircular(tee) ? DwgDoubles({kDiameter}) : DwgDoubles({kHeight3, kWidth3});
  return DwgRectSection(kHeight1, kWidth1) + branch + DwgDoubles({tee.length1, tee.length2, tee.length3}) +
         DwgBool(false) + DwgDoubles({kBootAngle});
}

std::string FormItems(const Tee& tee) {
  std::string items;
  for (double value : FormValues(tee)) items += DwgDoubles({value});
  return items;
}

// The name's groups after the code: the run, the reduced end, the branch; with the
// separator and flange text sep + "N" after each flat-oval group, every size less the
// lining allowance.
std::string NameAfterCode(const Tee& tee, const std::string& sep, double lining) {
  const auto number = [&](double size) { return std::to_string(static_cast<int>(size - lining)); };
  const auto group = [&](double width, double height) { return number(width) + "x" + number(height) + sep + "N"; };
  std::string text = group(kWidth1, kHeight1);
  if (tee.reducer) text += "-" + group(kWidth2, kHeight2);
  if (IsCircular(tee)) {
    text += "-" + number(kDiameter);
  } else {
    text += "-" + (tee.branchHeightFirst ? group(kHeight3, kWidth3) : group(kWidth3, kHeight3));
  }
  return text;
}

std::string Name(const Tee& tee, const char* model, const std::string& sep, double lining = 0) {
  return std::string(model) + (tee.lateral ? "45\xB0 " : " ") + NameAfterCode(tee, sep, lining);
}

// The text, kept for the rest of the program (a row's names point to it).
const char* Kept(const std::string& text) {
  static std::set<std::string> texts;
  return texts.insert(text).first->c_str();
}

Row TeeRow(const Tee& tee) {
  const double angle = SampleAngle(tee);
  std::vector<std::string> names = {"angle", "bootAngle", "height1", "length1", "length2", "length3", "width1"};
  if (IsCircular(tee)) {
    names.push_back("diameter");
  } else {
    names.insert(names.end(), {"height3", "width3"});
  }
  if (tee.place == Place::Boot) names.push_back("bootOffset");
  if (tee.reducer) names.insert(names.end(), {"height2", "length4", "width2"});
  std::sort(names.begin(), names.end());

  // Every name the class publishes, the lengths among them only to be replaced.
  MvObject::DataMap sample = {{"height1", kHeight1}, {"width1", kWidth1},       {"length1", 700}, {"length2", 800},
                              {"length3", 900},      {"bootAngle", kBootAngle}, {"angle", angle}};
  if (IsCircular(tee)) {
    sample["diameter"] = kDiameter;
  } else {
    sample["height3"] = kHeight3;
    sample["width3"] = kWidth3;
  }
  if (tee.place == Place::Boot) sample["bootOffset"] = kBootOffset;
  if (tee.reducer) {
    sample["height2"] = kHeight2;
    sample["width2"] = kWidth2;
    sample["length4"] = 1000;
  }

  MvJointSizeMap sizes;
  sizes[0] = {"height1", "width1"};
  sizes[1] = IsCircular(tee) ? std::pair<std::string, std::string>{"diameter", ""}
                             : std::pair<std::string, std::string>{"height3", "width3"};
  sizes[2] = tee.reducer ? std::pair<std::string, std::string>{"height2", "width2"}
                         : std::pair<std::string, std::string>{"height1", "width1"};

  Row row{tee.className,
          tee.parent,
          nullptr,
          names,
          sample,
          Params(tee, angle),
          true,
          sizes,
          TeeJoints(tee, angle, tee.length1, tee.length2),
          HeadItems(tee) + DwgDoubles({angle}) + FormItems(tee),
          kFittingBody};
  // A record of version 12 holds no angle: the tee keeps its square branch and places it
  // square, the filed lengths kept. From version 13 on the record's angle (here 1.2) is
  // read and the branch placed at it.
  const char* branchKind = IsCircular(tee) ? "VCircMale" : "VFlatOvalMale";
  const std::vector<const char*> filedJoints = {"VFlatOvalMale", branchKind, "VFlatOvalMale"};
  constexpr double kFiledAngle = 1.2;
  row.oldRecords = {{12, filedJoints, HeadItems(tee) + FormItems(tee), Params(tee, kRight),
                     TeeJoints(tee, kRight, tee.length1, tee.length2)},
                    {13, filedJoints, HeadItems(tee) + DwgDoubles({kFiledAngle}) + FormItems(tee),
                     Params(tee, kFiledAngle), TeeJoints(tee, kFiledAngle, tee.length1, tee.length2)}};
  // The tees consult no product-code pattern.
  row.dimensionNames = {{"SE", "P", "", Kept(Name(tee, "P", " "))},
                        {"DK", "P", "", Kept(Name(tee, "P", "-"))},
                        {"SE", "FO", "STR(FO)\xA7STRID(width1)", Kept(Name(tee, "FO", " "))}};
  // Only the plain tees clear the allowance in their defaults.
  const bool plain = std::string(tee.className) == "VFlatOvalTee" || std::string(tee.className) == "VFlatOvalCircTee" ||
                     std::string(tee.className) == "VFlatOvalReducerTee" ||
                     std::string(tee.className) == "VFlatOvalCircReducerTee";
  row.lining = Lining{"P", Name(tee, "P", " ", 50), Name(tee, "P", " ", plain ? 0 : 50)};
  row.flangeMove = 82.55;
  return row;
}

const double kLateralLength1 = kWidth3 / std::sin(kLateral) + 2 * kRunCollar;
const double kLateralLength2 = kWidth3 / (2 * std::tan(kLateral)) + kBranchLength + kWidth1 / (2 * std::sin(kLateral));
const double kCircLateralLength1 = kDiameter / std::sin(kLateral) + 2 * kRunCollar;
const double kCircLateralLength2 =
    kDiameter / (2 * std::tan(kLateral)) + kBranchLength + kWidth1 / (2 * std::sin(kLateral));

std::vector<Tee> FlatOvalBranchTees(bool reducer) {
  using enum Branch;
  using enum Place;
  const double square1 = kWidth3 + 2 * kRunCollar, square2 = kWidth1 / 2 + kBranchLength;
  const double boot1 = kWidth3 + 2 * kBootCollar, boot2 = kWidth1 / 2 + kBootBranchLength;
  const double exp1 = kWidth3 + 2 * kExpRunCollar;
  const double flat1 = kHeight3 + 2 * kRunCollar, flat2 = kHeight1 / 2 + kBranchLength;
  if (!reducer) {
    return {{"VFlatOvalTee", "VProduct", FlatOval, Side, false, false, square1, square2, kWidth3},
            {"VFlatOvalBootTee", "VFlatOvalTee", FlatOval, Boot, false, false, boot1, boot2, boot1},
            {"VFlatOvalExpTee", "VFlatOvalTee", FlatOval, Side, false, false, exp1, boot2, exp1},
            {"VFlatOvalFlatTee", "VFlatOvalTee", FlatOval, FlatSide, false, false, flat1, flat2, kWidth3},
            {"VFlatOvalLateralTee", "VFlatOvalTee", FlatOval, Side, true, false, kLateralLength1, kLateralLength2,
             kWidth3}};
  }
  return {{"VFlatOvalReducerTee", "VFlatOvalTee", FlatOval, Side, false, true, square1, square2, kWidth3},
          {"VFlatOvalReducerBootTee", "VFlatOvalBootTee", FlatOval, Boot, false, true, boot1, boot2, boot1},
          {"VFlatOvalReducerExpTee", "VFlatOvalExpTee", FlatOval, Side, false, true, exp1, boot2, exp1},
          {"VFlatOvalReducerFlatTee", "VFlatOvalFlatTee", FlatOval, FlatSide, false, true, flat1, flat2, kWidth3,
           kReducerTeeLength, true},
          {"VFlatOvalReducerLateralTee", "VFlatOvalLateralTee", FlatOval, Side, true, true, kLateralLength1,
           kLateralLength2, kWidth3, kReducerTeeLength, true}};
}

std::vector<Tee> CircularBranchTees(bool reducer) {
  using enum Branch;
  using enum Place;
  const double square1 = kDiameter + 2 * kRunCollar, square2 = kWidth1 / 2 + kBranchLength;
  const double boot1 = kDiameter + 2 * kBootCollar, boot2 = kWidth1 / 2 + kCircBootBranchLength;
  const double exp1 = kDiameter + 2 * kExpRunCollar;
  const double flat2 = kHeight1 / 2 + kBranchLength;
  const double radiussed1 = kDiameter + 2 * kRunCollar + 2, radiussed2 = kWidth1 / 2 + kRadiussedBranchLength;
  if (!reducer) {
    return {{"VFlatOvalCircTee", "VProduct", Circular, Side, false, false, square1, square2, kDiameter},
            {"VFlatOvalBootCircTee", "VFlatOvalCircTee", Circular, Boot, false, false, boot1, boot2, boot1},
            {"VFlatOvalCircExpTee", "VFlatOvalCircTee", Circular, Side, false, false, exp1, boot2, exp1},
            {"VFlatOvalFlatCircTee", "VFlatOvalCircTee", Circular, FlatSide, false, false, square1, flat2, kDiameter},
            {"VFlatOvalLateralCircTee", "VFlatOvalCircTee", Circular, Side, true, false, kCircLateralLength1,
             kCircLateralLength2, kDiameter},
            {"VFlatOvalRadiussedCircTee", "VFlatOvalCircTee", Circular, Side, false, false, radiussed1, radiussed2,
             kDiameter}};
  }
  return {{"VFlatOvalCircReducerTee", "VFlatOvalCircTee", Circular, Side, false, true, square1, square2, kDiameter},
          {"VFlatOvalReducerBootCircTee", "VFlatOvalBootCircTee", Circular, Boot, false, true, boot1, boot2, boot1},
          {"VFlatOvalReducerCircExpTee", "VFlatOvalCircExpTee", Circular, Side, false, true, exp1, boot2, exp1},
          {"VFlatOvalReducerFlatCircTee", "VFlatOvalFlatCircTee", Circular, FlatSide, false, true, square1, flat2,
           kDiameter},
          {"VFlatOvalReducerLateralCircTee", "VFlatOvalLateralCircTee", Circular, Side, true, true, kCircLateralLength1,
           kCircLateralLength2, kDiameter},
          {"VFlatOvalReducerRadiussedCircTee", "VFlatOvalRadiussedCircTee", Circular, Side, false, true, radiussed1,
           radiussed2, kDiameter, kReducerAllowance}};
}

std::vector<Row> TeeRows() {
  std::vector<Row> rows;
  for (bool reducer : {false, true}) {
    for (const Tee& tee : FlatOvalBranchTees(reducer)) rows.push_back(TeeRow(tee));
    for (const Tee& tee : CircularBranchTees(reducer)) rows.push_back(TeeRow(tee));
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(FlatOvalTees, ProductKit, ::testing::ValuesIn(TeeRows()), RowName);

TEST(FlatOvalTeeKitNames, InEveryCountry) { ExpectDimensionNamesInEveryCountry("FlatOvalTeeKitNamesIn", TeeRows()); }

TEST(FlatOvalTeeKitNamesIn, DISABLED_SE) { ExpectDimensionNames(TeeRows()); }
TEST(FlatOvalTeeKitNamesIn, DISABLED_DK) { ExpectDimensionNames(TeeRows()); }

TEST(FlatOvalTeeKitInCadhost, EveryRecordComesBackFromTheHost) { ExpectRecordsSurviveCadhost(TeeRows()); }

}  // namespace
}  // namespace kit
