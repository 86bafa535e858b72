// The rectangular connector: a short piece of section (height, width) that joins two duct
// ends of that section, with a flanged joint at each end. Its length and thickness are
// not chosen per product: the defaults take them from the proportions table every time.
//
// Local frame: x runs along the duct from joint 0 at -length/2 to joint 1 at +length/2.
//
// Named parameters "height", "width", "length", "thickness"; the record after the
// product part: the section item, the length, the thickness.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvRectDim.h"
#include "product/VProduct.h"
#include "products/rectangular/MvRectField.h"

class VRectConnector : public VProduct {
  MV_DECLARE_CLASS(VRectConnector)

  // Two unplaced flanged joints, every size 0.
  VRectConnector();
  // Note the order: height before width. Places the joints; no defaults are applied.
  VRectConnector(double height, double width, double length, double thickness);

  // The proportions table's connector length and thickness, whatever the piece held.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  bool IsInsertable() override { return true; }
  double GetLength() override { return length; }
  MvDimension* GetDimension() override { return &dimension; }
  // The middle of the piece, world coordinates.
  AcGePoint3d GetCenter() override { return situation.origin; }
  using VProduct::GetParams;
  // [height, width, length, thickness]
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  // Width, height and length above 0; the thickness is not tested.
  bool GeometryOK() override;
  // The pattern's text when it gives one, else the product code alone.
  std::string GetDimensionName() override;
  // No joint is sized by the connector's parameters.
  bool GetJointSizeMap(MvJointSizeMap&) const override { return false; }
  void UpdateJointStructure() override;

  MvRectDim dimension;     // height "height", width "width"
  double thickness = 0.0;  // mm
  double length = 0.0;     // mm, along the duct

 protected:
  void Exchange(ExchangeMap* map) override;
  // Two new flanged joints (the product owns them) and the series "Rect"; no size is
  // touched.
  void Initialize() override;

 private:
  std::array<MvRectField, 3> Fields();
};
