// The rules every rectangular product class follows alike: the two country groups that
// many size, validity and naming rules test, the default lengths given in millimetres,
// the calculation types of the family, and the one builder of article texts (dimension
// names) that the classes compose their names with.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class MvProduct;
class VProduct;

// Country codes compare exactly, case included.
bool IsCountryDeBeRoBg(const std::string& country);
bool IsCountryHuChItCz(const std::string& country);

// A default length given as millimetres, in the user's measure unit: the classes store it
// unchanged in members that hold millimetres, so the two agree only in millimetre
// installations (an inch installation gets millimetres / 25.4).
double RectMeasureDefault(double millimetres);

// The proportions table's minimum straight leg of bends and tees and their default inner
// radius (mm); the table's own defaults, 25 and 100, while no table is made.
double RectMinLegLength();
double RectBendRadius();
// Their sum: the default leg of the cross tee's branches and run and the default radius
// of the radius tees and dovetails (125 from the table's defaults, 100 in Denmark).
double RectBranchRadius();
// The proportions table's end-cap depth (mm); 10 while no table is made.
double RectEndCapDepth();
// The proportions table's connector length and thickness (mm); 10 each while no table is
// made.
double RectConnectorLength();
double RectConnectorThickness();

// The surface of the four walls of a straight piece of the section and length, each
// wall grown by t on every face: 2·((width + 2t) + (height + 2t))·length. The ends are
// not counted.
double RectWallsArea(double width, double height, double length, double t);

// The value written with four decimals and read back.
double RoundedToFourDecimals(double value);

// What the family's classes answer to CalcType.
enum MvRectCalcType : int {
  eRectSilencerCalc = 2,  // the silencers and the roof transition
  eRectDamperCalc = 3,    // the dampers
  eRectProductCalc = 4,   // every other rectangular class (the product default)
};

// An article text built word by word: a first word (usually the product code), then each
// piece after the separator. Numbers are written with no decimals (halves away from zero).
class MvRectName {
 public:
  // The separator of the installation (GetDimensionNameSeparator).
  explicit MvRectName(std::string_view first);
  MvRectName(std::string_view first, std::string_view separator);

  // The value with no decimals.
  MvRectName& Number(double value);
  // The value written with four decimals and read back first, so that a value a hair
  // below a half (499.49999) rounds as its four-decimal text does.
  MvRectName& Rounded(double value);
  // An angle in radians, written in whole degrees: (angle·180 + 0.00001)/π.
  MvRectName& Angle(double radians);
  // The flange text of the product's joint (AppendFlangeToDimensionName): the flange
  // kind of a flanged joint, nothing for any other joint or a missing one.
  MvRectName& Flanges(MvProduct& product, std::initializer_list<int> jointIndices);

  const std::string& Text() const { return text; }

 private:
  std::string text;
  std::string separator;
};

// The name that the class's product-code pattern gives (VProduct::GetDimensionName),
// with the flange texts of the joints listed; empty when the class holds no pattern for
// the product's code or the pattern gives no text.
std::string RectPatternName(VProduct& product, std::initializer_list<int> flangeJoints);

// The name followed by the installation's separator and the word as it stands (a letter
// code such as "PERF", or "T1").
MvRectName RectNameWithWord(const MvRectName& name, std::string_view word);
