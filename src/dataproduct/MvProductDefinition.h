// The geometry of one kind of generic product: its name, its geometry texts (one link
// of the product's graphical chain or one joint each, in order) and the rotations in
// degrees about the world X, Y and Z axes applied to products of the definition. The
// generic product data and the catalogue own the definitions they hold.
#pragma once

#include <string>
#include <vector>

#include "acge/AcGeVector3d.h"
#include "filing/MvXMLstorable.h"

class MvProductDefinition : public MvXMLstorable {
  MV_DECLARE_CLASS(MvProductDefinition)

 public:
  MvProductDefinition() = default;

  std::string Name;
  std::vector<std::string> Expressions;
  AcGeVector3d Rotation{0.0, 0.0, 0.0};
};
