// One product series of the catalogue: the thicknesses of the external insulation and
// of the internal lining that every new product of the series takes, and three texts
// and a flag that the catalogue supplies and that are carried and filed unchanged. A
// plain value.
#pragma once

#include <string>

#include "filing/MvDef.h"

class MvFiler;

class MvSetGroup {
 public:
  MvSetGroup() = default;

  void SetGroup(std::string first, std::string second, bool flag, std::string third, double insulation,
                double lining);
  double GetInsulationThickness() const { return insulationThickness; }
  double GetLiningThickness() const { return liningThickness; }
  // The characters of the first text, valid while the group lives unchanged.
  operator const char*() const { return firstText.c_str(); }

  // The group record: the three texts and the flag in field order, then the two
  // thicknesses. The reader answers the first failed status; the group then holds what
  // was read before it.
  MvDef::ErrorStatus InFields(MvFiler* filer, int version);
  MvDef::ErrorStatus OutFields(MvFiler* filer) const;

  std::string firstText;
  std::string secondText;
  bool option = false;
  std::string thirdText;
  double insulationThickness = 0.0;  // mm
  double liningThickness = 0.0;      // mm
};
