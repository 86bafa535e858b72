#include "settings/MvRegUnits.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "settings/MvCountryFile.h"
#include "settings/MvInstallation.h"
#include "settings/MvRegistryAccess.h"

void MvRegUnits::Initialize() {
  groupUnits.clear();
  // The default cut-length unit is "feet", and the default k-factor unit is not in the
  // unit table (k-factors then pass unconverted); both as the users have them stored.
  static const std::pair<const char*, const char*> kDefaults[] = {
      {"flow", "l/s"},        {"measure", "mm"},         {"cuttingMeasure", "feet"},
      {"pressure", "Pa"},     {"temperature", "C"},      {"velocity", "m/s"},
      {"friction", "Pa/m"},   {"leakage", "l/s/m2"},     {"kfactor", "l/s / sqrt(Pa)"},
      {"surface", "m2"},
  };
  for (const auto& [quantity, unit] : kDefaults) AddGroupUnit(groupUnits, quantity, unit);
}

void MvRegUnits::Save() {
  for (const auto& [quantity, unit] : groupUnits) WriteRegistryStringCU(RegLoc(), quantity, unit);
}

std::string MvRegUnits::RegLoc() { return "Software\\Mervik\\Units"; }

void MvRegUnits::AddGroupUnit(std::map<std::string, std::string>& units, std::string quantity,
                              std::string defaultUnit) {
  std::string unit = ReadRegistryStringCU(RegLoc(), quantity);
  if (unit.empty()) unit = std::move(defaultUnit);
  units.emplace(std::move(quantity), std::move(unit));
}

void MvRegUnits::SetGroupUnit(std::map<std::string, std::string>& units, std::string quantity, std::string unit) {
  units[std::move(quantity)] = std::move(unit);
}

std::string MvRegUnits::Unit(std::string quantity) {
  const auto found = groupUnits.find(quantity);
  return found == groupUnits.end() ? std::string() : found->second;
}

double MvRegUnits::Value(std::string quantity, double x) {
  return GetUnitManager().Value(quantity, Unit(quantity), x);
}

double MvRegUnits::RootValue(std::string quantity, double x) {
  return GetUnitManager().RootValue(quantity, Unit(quantity), x);
}

std::string MvRegUnits::ValueString(std::string quantity, double x) {
  return GetUnitManager().ValueString(quantity, Unit(quantity), x);
}

int MvRegUnits::NrOfDigits(std::string quantity) { return GetUnitManager().NrOfDigits(quantity, Unit(quantity)); }

void MvRegUnits::GetUnitNames(std::string quantity, std::vector<std::string>& list) {
  GetUnitManager().GetUnitNames(quantity, list);
}

const MvUnitManager& MvRegUnits::GetUnitManager() {
  static const MvUnitManager manager;
  return manager;
}

std::string MvRegUnits::GetCountryName() {
  static std::string country;
  // The folder last found without the file, and its stamp then.
  static std::string missingIn;
  static std::optional<std::int64_t> missingStamp;
  // Until a country is read, each call looks for the file again, so that a file written
  // while the module runs is taken. Looking for a missing file reads its whole folder
  // (names match in any case), so while the folder's entries are as they were when the
  // file was found missing, the look is left out: a drawing's regeneration asks once
  // per entity.
  if (country.empty()) {
    const std::string folder = MvInstallation::MainDir();
    const std::optional<std::int64_t> stamp = SettledFolderStamp(folder);
    if (!stamp || folder != missingIn || stamp != missingStamp) {
      const std::string path = folder + "\\Application.txt";
      if (CountryFileIsThere(path)) {
        country = ReadCountryFile(path);
      } else {
        missingIn = folder;
        missingStamp = stamp;
      }
    }
  }
  return country.empty() ? std::string("SE") : country;
}
