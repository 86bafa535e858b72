// The rectangular-to-circular transition: a straight fitting from a rectangular end of
// width a and height b (joint 0, flanged) to a circular end of diameter D (joint 1, male)
// over a length l, the circle placed against the rectangle by two offsets, e across the
// height and f across the width (see RectOffsetFitting, with the circle's bounding square
// as the outlet: e = (D - b)/2 and f = (D - a)/2 centre it).
//
// Local frame: x along the run from the rectangular end (x = -l/2) to the circular end
// (x = l/2), y across the width, z across the height, +z the top.
//
// Named parameters "a", "b", "d" (the diameter), "e", "f", "l". The record after the
// product part: the rectangular section item, the circular section item, the offsets as
// a section item (height e, width f), l; records before version 16 hold the offsets in
// earlier conventions.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvCircDim.h"
#include "filing/MvRectDim.h"
#include "product/VProduct.h"
#include "products/rectangular/MvRectField.h"

struct RectOffsetFitting;

class VRectCircTrans : public VProduct {
  MV_DECLARE_CLASS(VRectCircTrans)

  // An unplaced flanged and an unplaced male joint, every size 0.
  VRectCircTrans();
  // Places the joints; no defaults are applied.
  VRectCircTrans(double b, double a, double diameter, double e, double f, double l);

  // Does nothing.
  void SetDIN() {}
  // A length from the sizes when none is set: the table in "DK", else the slope rule of
  // 30 degrees, held within 300 to 1500 in "DE", "BE", "RO" and "BG". Does not place
  // the joints.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvDimension* GetDimension() override { return &rectSize; }
  using VProduct::GetParams;
  // [b, a, D, D/2 - e, D/2 - f, l]: the body is built from them.
  void GetParams(std::vector<double>& params) override;
  std::string List() override { return std::string(); }
  bool GeometryOK() override;
  std::string GetDimensionName() override;
  // Fills joint 0 with the pair ("b", "a") and joint 1 with "d", yet answers false: no
  // caller sizes a transition's ends through the map.
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;
  // The larger of a and b.
  double MaxSideLength() override;
  // The surface (mm²): in "DE", "BE", "RO" and "BG" the larger perimeter over the
  // steepest wall's slant, elsewhere over the length with every rectangular side grown
  // by t.
  double Area(double t) override;

  // Where the circle sits, comparing exactly: 1 centred; 2 flush with the top and +y or
  // the bottom and -y; 3 flush with the top and -y or the bottom and +y; 4 flush with
  // the top or bottom and centred across the width; 5 centred across the height and
  // flush with a side; 6 anywhere else.
  static int OffsetType(double a, double b, double diameter, double e, double f);

  MvRectDim rectSize;   // height "b", width "a"
  MvCircDim circSize;   // "d"
  MvRectDim offsets;    // height slot "e", width slot "f"
  double length = 0.0;  // "l", mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // A new flanged joint 0 and male joint 1 (the product owns them), the length 0, the
  // series "Rect".
  void Initialize() override;

 private:
  // The record's items before and after the circular section.
  std::array<MvRectField, 1> HeadFields();
  std::array<MvRectField, 2> TailFields();
  RectOffsetFitting Fitting() const;
};
