// The rectangular reducer: a straight fitting from an inlet of width a and height b
// (joint 0) to an outlet of width c and height d (joint 1) over a length l, the outlet
// placed against the inlet by two offsets, e across the height and f across the width
// (see RectOffsetFitting: e = 0 flush with the top, (d - b)/2 centred, d - b flush with
// the bottom; f = 0 flush with the -y side, (c - a)/2 centred, c - a flush with +y).
//
// Local frame: x along the run from the inlet (x = -l/2) to the outlet (x = l/2), y
// across the width, z across the height, +z the top.
//
// Named parameters "a", "b", "c", "d", "e", "f", "l". The record after the product part:
// the inlet section item, the outlet section item, the offsets as a section item (height
// e, width f), l; records before version 16 hold the offsets in earlier conventions.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvRectDim.h"
#include "product/VProduct.h"
#include "products/rectangular/MvRectField.h"

struct RectOffsetFitting;

class VRectReducer : public VProduct {
  MV_DECLARE_CLASS(VRectReducer)

  // Two unplaced flanged joints, every size 0.
  VRectReducer();
  // Places the joints; no defaults are applied.
  VRectReducer(double b, double a, double d, double c, double e, double f, double l);

  // Does nothing.
  void SetDIN() {}
  // A length from the sizes when none is set: the table in "DK" and "DE", "BE", "RO",
  // "BG", else the slope rule of 60 degrees. Does not place the joints.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvDimension* GetDimension() override { return &inletSize; }
  using VProduct::GetParams;
  // [b, a, d, c, -e, -f, l]: the body is built from them.
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  bool GeometryOK() override;
  std::string GetDimensionName() override;
  // Joint 0 the pair ("b", "a"), joint 1 ("d", "c").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;
  // The largest of a, b, c and d.
  double MaxSideLength() override;
  // The surface (mm²): in "DE", "BE", "RO" and "BG" the larger perimeter over the
  // steepest wall's slant, elsewhere over the length with every side grown by t.
  double Area(double t) override;

  // Where the outlet sits: 1 centred, 2 flush with the top and +y, 3 flush with the top
  // and -y, 4 flush with the top and centred across the width, 5 flush with -y and
  // centred across the height, 6 anywhere else; within 1e-10.
  static int OffsetType(double a, double b, double c, double d, double e, double f);

  MvRectDim inletSize;   // height "b", width "a"
  MvRectDim outletSize;  // height "d", width "c"
  MvRectDim offsets;     // height slot "e", width slot "f"
  double length = 0.0;   // "l", mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // Two new flanged joints (the product owns them), the length 0, the series "Rect".
  void Initialize() override;

 private:
  std::array<MvRectField, 4> Fields();
  RectOffsetFitting Fitting() const;
};
