// The set groups (product ranges) of the catalogue by name, with the insulation and
// lining of each range, as the catalogue file carries them: a block version (1), the
// group count, then per group in name order its name and its record.
#pragma once

#include <map>
#include <string>

class MvCatalogueReader;
class MvFiler;

class MvCatalogueSetGroups {
 public:
  // One range's record; the texts and the option are carried and filed unchanged.
  struct Group {
    std::string firstText;
    std::string secondText;
    bool option = false;
    std::string thirdText;
    double insulationThickness = 0.0;  // external insulation of the range (mm)
    double liningThickness = 0.0;      // internal lining of the range (mm)

    bool operator==(const Group&) const = default;
  };

  // The lining thickness of the range; 0 when it has none.
  double GetLiningThickness(const std::string& name) const;

  // Replaces the groups with those filed (a repeated name keeps the later record). A
  // block of a later version cannot be skipped, so it refuses the file. False when the
  // block was not read whole; the groups read whole so far are kept.
  bool InFields(MvCatalogueReader& reader);
  void OutFields(MvFiler* filer) const;

  std::map<std::string, Group> groups;
};
