// The short rectangular-to-circular transition: a straight fitting from a rectangular end
// of width a and height b (joint 0, flanged) to a circular end of diameter d (joint 1,
// male) over a length l, both ends centred on the run.
//
// Local frame: x along the run from the rectangular end (x = -l/2) to the circular end
// (x = l/2), y across the width, z across the height.
//
// Named parameters "a", "b", "d", "l". The record after the product part: the
// rectangular section item, the circular section item, l.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvCircDim.h"
#include "filing/MvRectDim.h"
#include "product/VProduct.h"
#include "products/rectangular/MvRectField.h"

class VRectCircShortTrans : public VProduct {
  MV_DECLARE_CLASS(VRectCircShortTrans)

  // An unplaced flanged and an unplaced male joint, every size 0.
  VRectCircShortTrans();
  // Places the joints; no defaults are applied.
  VRectCircShortTrans(double b, double a, double d, double l);

  // A length of 10 when none is set.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvDimension* GetDimension() override { return &rectSize; }
  using VProduct::GetParams;
  // [b, a, d, l]: the body is built from them.
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  // a, b, d and l greater than 0.
  bool GeometryOK() override;
  std::string GetDimensionName() override;
  void UpdateJointStructure() override;

  MvRectDim rectSize;   // height "b", width "a"
  MvCircDim circSize;   // "d"
  double length = 0.0;  // "l", mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // A new flanged joint 0 and male joint 1 (the product owns them), the length 0, the
  // series "Rect".
  void Initialize() override;
};
