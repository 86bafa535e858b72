// All dimension groups of the catalogue, by name (ascending byte-wise), held by value.
// The pointers it answers stay valid until the group is removed (a new InFields).
#pragma once

#include <map>
#include <string>

#include "filing/MvDef.h"
#include "joint/MvDimensionGroup.h"

class MvDimensionGroupManager {
 public:
  // Adds an empty group unless one has the name, then answers GetGroup(name).
  MvDimensionGroup* AddGroup(const std::string& name);
  // The group of that name, its name field set to the name; null when there is none.
  MvDimensionGroup* GetGroup(const std::string& name);

  // Replaces all groups with those filed. Reading stops at the first group that cannot
  // be read whole, and that group is dropped. eOk when the whole block was read;
  // eRecordRefused for a block of a later version (none is read) or a negative count;
  // the filer's status when an item could not be read.
  MvDef::ErrorStatus InFields(MvFiler* filer);
  void OutFields(MvFiler* filer) const;

  const std::map<std::string, MvDimensionGroup>& GetGroups() const { return groups; }

 private:
  std::map<std::string, MvDimensionGroup> groups;
};
