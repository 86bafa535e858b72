// A short collar that takes a flat-oval branch duct off the side wall of a rectangular
// duct: a rectangular grasping end (joint 0) on the wall and a male flat-oval spigot
// (joint 1) of the same height and width, the length apart. Its article text gives the
// clear inside size: a product read with a lining (internal insulation) keeps twice the
// lining's thickness as an allowance off both sizes, until its next SetDefaultData.
//
// Local frame: x from the duct wall towards the branch; joint 0 at x = -length/2.
//
// Named parameters "height", "width", "length". The record after the product part: the
// flat-oval section item, the length.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvFlatOvalDim.h"
#include "product/VProduct.h"

class VRectFlatOvalTap : public VProduct {
  MV_DECLARE_CLASS(VRectFlatOvalTap)

  // An unplaced grasping joint and flat-oval spigot, every size 0.
  VRectFlatOvalTap();

  // Clears the lining allowance; a tap without a length gets 34.925 mm in the user's unit.
  void SetDefaultData() override;
  // Takes the lining allowance from the product's insulation.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  using VProduct::GetParams;
  // [height, width, length]
  void GetParams(std::vector<double>& params) override;
  // Both sizes above the lining allowance and the length above 0.
  bool GeometryOK() override;
  // The product code, a blank, the width less the allowance, "x", the height less it.
  std::string GetDimensionName() override;
  void UpdateJoints() override;

  MvFlatOvalDim dimension;       // "height", "width", mm
  double length = 0.0;           // "length": between the ends, mm
  double liningAllowance = 0.0;  // twice the lining thickness, mm; not filed

 protected:
  // The product's defaults, then the lining allowance cleared and the length (mm, in
  // the user's unit) given to a tap without one.
  void SetDefaultDataWithLength(double defaultLength);
  void Exchange(ExchangeMap* map) override;
  // A new grasping joint 0 and flat-oval spigot 1 (the product owns them), the length 0.
  void Initialize() override;
};
