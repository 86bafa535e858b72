// One entry of the designation registry: the littera (designation text) of a kind of
// product, or the littera id of one product code of that kind. A kind is named by its
// class name, supplier and description (and, for air terminals, its system class).
#pragma once

#include <string>

#include "settings/MvSystemClass.h"

struct MvLittRecord {
  bool pending = false;  // used only while the registry is sorted
  std::string className;
  std::string supplier;
  std::string description;
  std::string productCode;  // empty in a record that carries only a littera
  std::string littera;
  std::string litteraId;
  int systemClass = MvDef::eSupply;
};
