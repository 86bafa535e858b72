/*
 * Gathers the shared rules of rectangular products: country groups, default lengths, wall area and
 * the composing of article names. Lengths come from the proportions table, or from built-in
 * defaults while there is none. MvRectName grows one text by chained calls, each number preceded
 * by the separator.
 */
#include "products/rectangular/MvRectRules.h"

#include <charconv>
#include <numbers>

#include "catalogue/MvProportions.h"
#include "product/MvDimensionName.h"
#include "product/VProduct.h"
#include "settings/MvRegUnits.h"

bool IsCountryDeBeRoBg(const std::string& country) {
  return country == "DE" || country == "BE" || country == "RO" || country == "BG";
}

bool IsCountryHuChItCz(const std::string& country) {
  return country == "HU" || country == "CH" || country == "IT" || country == "CZ";
}

double RectMeasureDefault(double millimetres) { return MvRegUnits::MeasureValue(millimetres); }

namespace {

const MvProportionValues& Proportions() {
  static const MvProportionValues defaults;
  // The table is looked up on each call, so one created later takes effect without a restart.
  return MvProduct::pProportions != nullptr ? MvProduct::pProportions->Values() : defaults;
}

}  // namespace

double RectMinLegLength() { return Proportions().rectBendStraight; }

double RectBendRadius() { return Proportions().rectBendRadius; }

double RectBranchRadius() { return RectBendRadius() + RectMinLegLength(); }
double RectEndCapDepth() { return Proportions().rectEndCapLength; }

double RectConnectorLength() { return Proportions().rectConnectorLength; }

double RectConnectorThickness() { return Proportions().rectConnectorThickness; }

double RectWallsArea(double width, double height, double length, double t) {
  // A 400 x 200 section 1000 long gives 1,200,000 with t at 0, and 2 · (420 + 220) · 1000 =
  // 1,280,000 with t at 10.
  return 2 * ((width + 2 * t) + (height + 2 * t)) * length;
}

double RoundedToFourDecimals(double value) {
  const std::string fourDecimals = FormatDimensionNumber(value, 4);
  double read = 0.0;
  // Reads 499.49999 back as 499.5, which then prints as 500. If the text does not start with a
  // number, read stays 0.
  std::from_chars(fourDecimals.data(), fourDecimals.data() + fourDecimals.size(), read);
  return read;
}

MvRectName::MvRectName(std::string_view first) : MvRectName(first, GetDimensionNameSeparator()) {}

MvRectName::MvRectName(std::string_view first, std::string_view separator) : text(first), separator(separator) {}

MvRectName& MvRectName::Number(double value) {
  text += separator;
  text += FormatDimensionNumber(value, 0);
  return *this;
}

MvRectName& MvRectName::Rounded(double value) { return Number(RoundedToFourDecimals(value)); }

MvRectName& MvRectName::Angle(double radians) {
  // The small addition lifts angles that fall just short of a half through rounding error:
  // 44.4999999 degrees prints as 45.
  return Number((radians * 180.0 + 0.00001) / std::numbers::pi);
}

MvRectName& MvRectName::Flanges(MvProduct& product, std::initializer_list<int> jointIndices) {
  // AppendFlangeToDimensionName writes the installation's separator, as do the flange
  // texts of every class.
  for (int index : jointIndices) AppendFlangeToDimensionName(text, &product, index);
  return *this;
}

std::string RectPatternName(VProduct& product, std::initializer_list<int> flangeJoints) {
  if (!product.hasCodePattern()) return std::string();
  // The qualified call bypasses virtual dispatch; a plain call would land in the class's own
  // override, and loop if that override calls this function.
  std::string name = product.VProduct::GetDimensionName();
  // Returns before any flange text is added, so an empty result still tells the caller that no
  // pattern applied.
  if (name.empty()) return name;
  for (int index : flangeJoints) AppendFlangeToDimensionName(name, &product, index);
  return name;
}

MvRectName RectNameWithWord(const MvRectName& name, std::string_view word) {
  std::string text = name.Text();
  text += GetDimensionNameSeparator();
  text += word;
  // The result carries the installation's separator for later pieces, even if the given name was
  // built with another.
  return MvRectName(text);
}
