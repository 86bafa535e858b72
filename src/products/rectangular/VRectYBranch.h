// The rectangular Y-branch: one duct split into two side by side. All three ends have the
// side a (along z); the inlet is b wide, the two outlets d and h (along y), separated by
// the gap m, at the distance l from the inlet. e is how far the outer edge of outlet 1
// lies beyond the inlet's outer edge on the +y side (0 or negative allowed). All three
// ends are flanged; the product origin is the inlet joint's position.
//
// Named parameters "a", "b", "d", "h", "l", "m", "e". The record after the product part:
// the section item, d, m, h, l, e (from version 408 on).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvRectDim.h"
#include "products/rectangular/MvRectField.h"
#include "product/VProduct.h"

class VRectYBranch : public VProduct {
  MV_DECLARE_CLASS(VRectYBranch)

  // Three unplaced flanged joints, every size 0.
  VRectYBranch();

  // Outlet 1 as wide as the inlet, outlet 2 as outlet 1, the gap half the inlet and the
  // length the inlet's width; e stays. Does not place the joints.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvDimension* GetDimension() override { return &dimension; }
  using VProduct::GetParams;
  // [b, a, d, m, h, l]
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  bool GeometryOK() override;
  std::string GetDimensionName() override;
  // Joint 0 ("a", "b"), joint 1 ("a", "d"), joint 2 ("a", "h").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;
  // The largest of a, b, d, m and h.
  double MaxSideLength() override;
  // The wider of the inlet and the outlet pair's perimeter over the slanted length; t
  // plays no part.
  double Area(double t) override;

  MvRectDim dimension;        // height "a", width "b", at the inlet
  double outletWidth1 = 0.0;  // "d", mm
  double outletGap = 0.0;     // "m", mm
  double outletWidth2 = 0.0;  // "h", mm
  double length = 0.0;        // "l", mm
  double outletOffset = 0.0;  // "e", mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // Three new flanged joints (the product owns them), every size 0, the series "Rect".
  void Initialize() override;

 private:
  std::array<MvRectField, 5> Fields();
};
