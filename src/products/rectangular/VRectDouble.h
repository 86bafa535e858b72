// The stepped lateral offset: a rectangular fitting with straight walls whose outlet
// leaves shifted sideways by m over a length l, keeping the section (height a, width b).
// Its body is two boxes of the section, each l - m long, one from the inlet end, the
// other shifted by m to the outlet end. It keeps the side product's empty wall list, so
// no tap can be placed on it; it has no value constructor.
//
// Local frame: y along the run from the inlet (joint 0, y = -l/2) to the outlet (joint
// 1, y = l/2), x across the width, the outlet shifted towards -x, z across the height.
//
// Named parameters "a" height, "b" width, "l" length, "m" offset. The record after the
// product part: the section item, l, m.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvRectDim.h"
#include "products/rectangular/MvRectField.h"
#include "products/rectangular/VRectSideProduct.h"

class VRectDouble : public VRectSideProduct {
  MV_DECLARE_CLASS(VRectDouble)

  // Two unplaced flanged joints, every size 0.
  VRectDouble();

  // m from the width (50 in "PT"), l from m. Does not place the joints.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  double GetLength() override { return length; }
  MvDimension* GetDimension() override { return &dimension; }
  using VProduct::GetParams;
  // [b, a, l, m]
  void GetParams(std::vector<double>& params) override;
  // a, b, l and m all above 0.
  bool GeometryOK() override;
  std::string GetDimensionName() override;
  // Both joints the pair ("a", "b").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;
  // The larger of a and b.
  double MaxSideLength() override;

  MvRectDim dimension;  // height "a", width "b"
  double offset = 0.0;  // "m", mm
  double length = 0.0;  // "l", mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // Two new flanged joints (the product owns them), every size 0, the series "Rect".
  void Initialize() override;

 private:
  std::array<MvRectField, 3> Fields();
};
