// The flexible connection of a rectangular duct run: a short piece of section a x b and
// length l with a flanged joint at each end. It lists no walls, so nothing can be tapped
// into it.
//
// Local frame: x runs along the duct from joint 0 at -l/2 to joint 1 at +l/2.
//
// Named parameters "a" width, "b" height, "l" length; the record after the product part:
// the section item, the length.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvRectDim.h"
#include "products/rectangular/MvRectField.h"
#include "products/rectangular/VRectSideProduct.h"

class VRectDuctFlexConnection : public VRectSideProduct {
  MV_DECLARE_CLASS(VRectDuctFlexConnection)

  // Two unplaced flanged joints, every size 0.
  VRectDuctFlexConnection();
  // Note the order: height before width. Places the joints; no defaults are applied.
  VRectDuctFlexConnection(double height, double width, double length);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  double GetLength() override { return length; }
  MvDimension* GetDimension() override { return &dimension; }
  using VProduct::GetParams;
  // [b, a, l]
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  // Width, height and length above 0.
  bool GeometryOK() override;
  // The pattern's text with the flange texts of the country, or the code, a, b (and l
  // outside "DK") with those of "SE" and "DK".
  std::string GetDimensionName() override;
  // Both ends the pair ("a", "b").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;
  double MaxSideLength() override;
  // The four walls grown by t on every face; the ends are not counted.
  double Area(double t) override;

  MvRectDim dimension;  // height "b", width "a"
  double length = 0.0;  // mm, along the duct

 protected:
  void Exchange(ExchangeMap* map) override;
  // Two new flanged joints (the product owns them) and the series "Rect".
  void Initialize() override;

 private:
  std::array<MvRectField, 2> Fields();
};
