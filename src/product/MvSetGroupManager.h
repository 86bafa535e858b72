// The catalogue's table of product series (set groups) by name, names ordered byte-wise
// with letter case counting. A plain value: the catalogue owns the one table of the
// program and files it inside the catalogue file. Groups handed out by pointer stay the
// table's and live until the table is read anew or destroyed.
#pragma once

#include <map>
#include <string>

#include "filing/MvDef.h"
#include "product/MvSetGroup.h"

class MvFiler;
class MvProduct;

class MvSetGroupManager {
 public:
  // The table version this class writes; tables of a later version are not read.
  static constexpr int kVersion = 1;

  // The group under name, a new default one unless the name is present.
  MvSetGroup* AddGroup(std::string name);
  // The group under name, or null.
  MvSetGroup* GetGroup(std::string name);
  // The group's thicknesses (mm), 0 for a name without group.
  double GetInsulationThickness(std::string name) const;
  double GetLiningThickness(std::string name) const;
  // Gives a product (nothing for null) the insulation of its series: a hard segment of
  // one internal layer for the lining and one of one external layer for the insulation,
  // each when its thickness is not 0, in place of the segments it held. A series without
  // group, or with both thicknesses 0, leaves the insulation as it was.
  void AddInsulationToProduct(MvProduct* product) const;

  // The table record: the version, the number of groups, then each group's name and
  // record in name order. The reader empties the table first; a table of a later
  // version or with a negative count is refused (eRecordRefused) and stays empty, and
  // one that fails part-way is dropped whole (the table ends empty and the failed
  // status is answered).
  MvDef::ErrorStatus InFields(MvFiler* filer);
  MvDef::ErrorStatus OutFields(MvFiler* filer) const;

  const std::map<std::string, MvSetGroup>& GetGroups() const { return groups; }

 private:
  std::map<std::string, MvSetGroup> groups;
};
