// The project's named elevations, in insertion order; names need not be unique and
// compare exactly. Filed as a record with its own version (600) written first.
#pragma once

#include <string>
#include <vector>

#include "settings/MvNamedElevation.h"

class MvFiler;

class MvNamedElevationManager {
 public:
  // Appends an entry; an existing name is not looked for.
  void Add(std::string name, double elevation);
  // On an empty list only: the three standard elevations, converted from mm.
  void CreateDefaults();
  // The elevation of the first entry named exactly so; 0.0 when there is none.
  double GetElevation(std::string name) const;

  void OutFields(MvFiler* filer) const;
  // Replaces the list. A count that fails to read or is negative reads no entries;
  // reading stops at the first failed entry, and then the list stays empty: a list read
  // only in part is not kept. False in those cases, so that the record holding this list
  // can refuse a damaged file instead of going on out of line.
  bool InFields(MvFiler* filer);

  const std::vector<MvNamedElevation>& Elevations() const { return elevations; }

  bool operator==(const MvNamedElevationManager&) const = default;

 private:
  std::vector<MvNamedElevation> elevations;
};
