// The geometry of one kind of generic product: its name, its geometry texts (one link
// of the product's graphical chain or one joint each, in order; MvGeParser) and the
// rotations in degrees about the world X, Y and Z axes applied to products of the
// definition. The generic product data and the catalogue own the definitions they hold.
//
// Binary form, inside a catalogue: name, text count, the texts (appended to those held),
// rotation x, y, z.
#pragma once

#include <string>
#include <vector>

#include "acge/AcGeVector3d.h"
#include "filing/MvXMLstorable.h"

class MvProductDefinition : public MvXMLstorable {
  MV_DECLARE_CLASS(MvProductDefinition)

 public:
  MvProductDefinition() = default;

  // The result of exchanging the "Expressions" list: a definition without one ends the
  // list of definitions; an empty one succeeds with no texts.
  bool Serialize(MvXMLfiler* filer) override;
  // Throws MvDef::eRecordRefused when an item cannot be read or the count is negative.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;

  // Appends to names the parameter names the texts use that names does not hold yet, in
  // the order the texts use them. Always true.
  bool QueryVariableNames(std::vector<std::string>& names) const;

  std::string Name;
  std::vector<std::string> Expressions;
  AcGeVector3d Rotation{0.0, 0.0, 0.0};
};
