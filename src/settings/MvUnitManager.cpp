/*
 * Builds the table of units and converts and formats values with it. The constructor fills the
 * table, and the const methods look a unit up by quantity and name through FindUnit. A null from
 * there is no error: each caller has its own fallback, so unknown names still give a usable
 * result.
 */
#include "settings/MvUnitManager.h"

#include <cmath>
#include <initializer_list>

#include "util/MvUtil.h"

namespace {

// A formatted value longer than this is shown as "0".
constexpr std::size_t kLongestValueText = 50;

// A row holds the factor and offset that lead from the root unit to this one: 10 l/s is 3.6 * 10 =
// 36 m3/h, and 20 C is 1.8 * 20 + 32 = 68 F.
struct UnitRow {
  const char* name;
  double factor;
  double offset;
  int digits;
};

// The initializer_list does not own its rows; they live only as long as the local array in
// FillUnitTable, which is why their contents are copied into the table.
struct QuantityRows {
  const char* quantity;
  std::initializer_list<UnitRow> units;
};

}  // namespace

// The limit counts the whole text with sign, point and decimals. 1e60 without decimals has 61
// digits and so becomes "0".
std::string FormatFixedDigits(double x, int digits) {
  std::string text = FormatFixed(x, digits);
  return text.size() > kLongestValueText ? "0" : text;
}

MvUnitManager::MvUnitManager() { FillUnitTable(); }

void MvUnitManager::FillUnitTable() {
  // Shared by "ft" of measure and "feet" of cuttingMeasure: 3048 mm is 10 in both. The names are
  // not interchangeable, since a unit is only found under its own quantity.
  constexpr double kFeetPerMm = 0.0032808398950131237;
  // Pressures in bar use 98100 Pa: the stored unit texts and user data rely on it.
  const QuantityRows rows[] = {
      {"flow",
       {{"l/s", 1.0, 0.0, 0},
        {"cfm", 1.0 / 0.472, 0.0, 0},
        {"m3/h", 3.6, 0.0, 0},
        {"l/h", 3600.0, 0.0, 0},
        {"l/min", 60.0, 0.0, 2},
        {"m3/s", 0.001, 0.0, 3}}},
      {"measure", {{"mm", 1.0, 0.0, 0}, {"inch", 1.0 / 25.4, 0.0, 2}, {"m", 0.001, 0.0, 2}, {"ft", kFeetPerMm, 0.0, 2}}},
      {"cuttingMeasure", {{"mm", 1.0, 0.0, 0}, {"feet", kFeetPerMm, 0.0, 2}}},
      {"friction", {{"Pa/m", 1.0, 0.0, 0}, {"In WG/100ft", 0.12240963855421683, 0.0, 3}}},
      {"pressure",
       {{"Pa", 1.0, 0.0, 0},
        {"In WG", 1.0 / 249.0, 0.0, 3},
        {"kPa", 0.001, 0.0, 1},
        {"bar", 1.0 / 98100.0, 0.0, 1},
        {"psi", 0.000145, 0.0, 3},
        {"psf", 0.02089, 0.0, 3}}},
      {"temperature", {{"C", 1.0, 0.0, 0}, {"F", 1.8, 32.0, 0}}},
      {"velocity", {{"m/s", 1.0, 0.0, 1}, {"fpm", 1.0 / 0.00508, 0.0, 1}}},
      {"leakage", {{"l/s/m2", 1.0, 0.0, 3}, {"cfm/100 sq.ft", 4.385, 0.0, 3}}},
      {"kfactor", {{"Pa / sqrt(l/s)", 1.0, 0.0, 1}, {"In WG / sqrt(cfm)", std::sqrt(1117.674518816432), 0.0, 3}}},
      {"surface", {{"m2", 1.0, 0.0, 1}, {"sq.ft", 3.28084 * 3.28084, 0.0, 1}}},
  };
  table.clear();
  for (const QuantityRows& quantity : rows) {
    UnitMap& units = table[quantity.quantity];
    for (const UnitRow& row : quantity.units) {
      // The index operator creates the entry, so a unit name listed twice in one quantity would
      // keep the last row's numbers.
      MvUnit& unit = units[row.name];
      unit.factor = row.factor;
      unit.offset = row.offset;
      unit.digits = row.digits;
    }
  }
}

// Uses find rather than the index operator, which would insert the unknown names it is asked for.
const MvUnit* MvUnitManager::FindUnit(const std::string& quantity, const std::string& unit) const {
  const auto units = table.find(quantity);
  if (units == table.end()) return nullptr;
  const auto found = units->second.find(unit);
  return found == units->second.end() ? nullptr : &found->second;
}

double MvUnitManager::Value(const std::string& quantity, const std::string& unit, double x) const {
  const MvUnit* found = FindUnit(quantity, unit);
  return found != nullptr ? found->Value(x) : x;
}

// Undoes Value: 68 F gives (68 - 32) / 1.8 = 20 C. It divides by the factor, so no row may have
// factor 0.
double MvUnitManager::RootValue(const std::string& quantity, const std::string& unit, double x) const {
  const MvUnit* found = FindUnit(quantity, unit);
  return found != nullptr ? found->RootValue(x) : x;
}

std::string MvUnitManager::ValueString(const std::string& quantity, const std::string& unit, double x) const {
  const MvUnit* found = FindUnit(quantity, unit);
  // The conversion comes before the formatting: 1.5 l/s shown in l/min is 90 with two decimals,
  // "90.00".
  return found != nullptr ? FormatFixedDigits(found->Value(x), found->digits) : FormatFixedDigits(x, 0);
}

int MvUnitManager::NrOfDigits(const std::string& quantity, const std::string& unit) const {
  const MvUnit* found = FindUnit(quantity, unit);
  return found != nullptr ? found->digits : 0;
}

void MvUnitManager::GetUnitNames(const std::string& quantity, std::vector<std::string>& list) const {
  const auto units = table.find(quantity);
  if (units == table.end()) return;
  // Byte-wise order puts capitals first: pressure gives In WG, Pa, bar, kPa, psf, psi.
  for (const auto& entry : units->second) list.push_back(entry.first);
}
