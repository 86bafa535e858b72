// A product built from a generic product definition.
//
// Its two-dimensional replacement: a symbol drawing in the folder "symbols" beside the
// module, named by the horizontal or the vertical flat representation definition. The
// definitions and the scale factors are the product's own (owned) and go with every
// clone; their place in the product record belongs to the generic product definitions.
#pragma once

#include <memory>
#include <string>

#include "dataproduct/MvFlatRepDefinition.h"
#include "product/VProduct.h"

class VGenericProduct : public VProduct {
  MV_DECLARE_CLASS(VGenericProduct)

  VGenericProduct() = default;

  // The record's copy, then the flat representation (definitions, scales, shrunk state).
  MvObject* Clone() override;

  // The symbol name of horizontalFlatRep (horizontal) or verticalFlatRep (an empty name
  // for none) when the drawing of that name with ".dwg" appended can be read from the
  // symbols folder, else null. A name that could reach outside the folder is refused
  // (MvAcIsSafeBlockName). The text belongs to the definition. The special-case flag
  // does not change the name here.
  const char* Query2dReplacement(bool horizontal, bool specialCase) override;
  // Marks the product shrunk with the flag and rebuilds its joints when it is not yet
  // shrunk and has a replacement; whether it is shrunk.
  bool ShrinkTo2dReplacement(bool horizontal) override;
  bool ShrunkFor2dReplacement() override { return shrunk; }

  // The folder of the symbol drawings: MvInstallation::MainDir and "\symbols".
  static std::string SymbolFolder();

  std::unique_ptr<MvFlatRepDefinition> horizontalFlatRep;
  std::unique_ptr<MvFlatRepDefinition> verticalFlatRep;
  double symbolScaleX = 1.0;
  double symbolScaleY = 1.0;
  // The definition's type text ("RegulatingValve", "BalancingValve", ...) and its
  // alternative dimension text, a diameter text that may be empty; they go with every
  // clone.
  std::string productType;
  std::string altDimTxt;

 private:
  bool shrunk = false;
  bool shrunkHorizontal = false;
};
