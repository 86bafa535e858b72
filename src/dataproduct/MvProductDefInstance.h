// One orderable generic product: its maker, product and dimension names, type text and
// group, the name of its product definition, an alternative dimension text, the values
// of the definition's named parameters (parallel to their names) and its symbol choice.
// A fresh instance holds empty texts and lists.
#pragma once

#include <string>
#include <vector>

#include "dataproduct/MvFlatRep.h"
#include "filing/MvXMLstorable.h"

class MvProductDefInstance : public MvXMLstorable {
  MV_DECLARE_CLASS(MvProductDefInstance)

  MvProductDefInstance() = default;

  // Always true: missing values keep their defaults.
  bool Serialize(MvXMLfiler* filer) override;

  std::string ManufacturerName;
  std::string ProductName;
  std::string DimensionName;
  std::string ProductType;
  std::string ProductGroup;
  std::string ProdDefName;
  std::string AltDimTxt;
  std::vector<double> VarValues;
  std::vector<std::string> VarNames;
  MvFlatRep flatRep;
};
