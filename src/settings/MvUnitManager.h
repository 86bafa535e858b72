// The table of units: for each quantity ("flow", "measure", ...) its units by name, with
// their factors, offsets and decimals. Names compare byte-wise and case-sensitively.
//
// The one table of the process belongs to MvRegUnits::GetUnitManager, which builds it on
// first use; it never changes afterwards, so reading it needs no lock.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "settings/MvUnit.h"

class MvUnitManager {
 public:
  using UnitMap = std::map<std::string, MvUnit>;

  MvUnitManager();

  // The unit, or null when the quantity or the unit is not in the table. The pointer
  // stays valid as long as the manager.
  const MvUnit* FindUnit(const std::string& quantity, const std::string& unit) const;

  // A pair (quantity, unit) not in the table leaves the value unchanged and formats it
  // without decimals.
  double Value(const std::string& quantity, const std::string& unit, double x) const;
  double RootValue(const std::string& quantity, const std::string& unit, double x) const;
  std::string ValueString(const std::string& quantity, const std::string& unit, double x) const;
  // The unit's decimals; 0 when the pair is not in the table.
  int NrOfDigits(const std::string& quantity, const std::string& unit) const;
  // Appends the quantity's unit names in byte-wise order; the list is not cleared.
  void GetUnitNames(const std::string& quantity, std::vector<std::string>& list) const;

 private:
  void FillUnitTable();

  std::map<std::string, UnitMap> table;
};

// The value as fixed-point text with `digits` decimals (trailing zeros kept); a text
// longer than 50 characters becomes "0".
std::string FormatFixedDigits(double x, int digits);
