// A two-dimensional symbol of generic products: the key by which instances name it
// (name, filed "Name"), the name of its symbol drawing without folder and extension
// (symbolName, filed "Dwg") and its joints, in file order.
//
// Binary form, inside a generic product's record: name, symbol name, joint count, then
// per joint its name, position x, y, z and direction x, y, z. Reading appends to the
// joints held and divides each position coordinate beyond ±25 by 100 (30 reads as 0.3;
// drawings saved by earlier versions rely on it); the XML form has no such rule.
#pragma once

#include <string>
#include <vector>

#include "dataproduct/MvXMLJoint.h"
#include "filing/MvXMLstorable.h"

class MvFlatRepDefinition : public MvXMLstorable {
  MV_DECLARE_CLASS(MvFlatRepDefinition)

  MvFlatRepDefinition() = default;

  // Always true: missing values keep their defaults.
  bool Serialize(MvXMLfiler* filer) override;
  // Throws MvDef::eRecordRefused when an item cannot be read or the count is negative.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;

  std::string name;
  std::string symbolName;
  std::vector<MvXMLJoint> joints;
};
