// The rectangular S-bend: a duct of height b and width a that runs over a length l and
// shifts upwards by an offset e (negative: downwards), made of a straight at each end and
// two bends between them. The outlet may have a height d of its own; its width is a.
// Neither stretchable nor insertable.
//
// Local frame: x along the run from the inlet (joint 0, x = -l/2) to the outlet (joint 1,
// x = l/2), y across the width, z across the height, +z the top and the direction of a
// positive offset. The outlet's top edge lies e above the inlet's.
//
// Named parameters "b" height, "a" width, "d" outlet height, "e" offset, "l" length. The
// record after the product part: the section item, d (from record version 400 on), e,
// l, the two straights, then from version 13 on a second width that nothing reads.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "filing/MvRectDim.h"
#include "products/rectangular/MvRectField.h"
#include "product/VProduct.h"

class VRectSBend : public VProduct {
  MV_DECLARE_CLASS(VRectSBend)

  // Two unplaced flanged joints, every size 0.
  VRectSBend();
  // The outlet height is x when x > 0, else b; the second width is a. Places the joints;
  // no defaults are applied.
  VRectSBend(double b, double a, double e, double l, double s1, double s2, double x);
  // The same with the second width w.
  VRectSBend(double b, double a, double w, double e, double l, double s1, double s2, double x);

  // Straights of 30 mm, an offset of b/2 for none or a downward one, the length from
  // them, and the outlet height by country. Does not place the joints.
  void SetDefaultData() override;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvDimension* GetDimension() override { return &dimension; }
  using VProduct::GetParams;
  // [b, a, e, l, inletStraight, outletStraight, d]: the body is built from them.
  void GetParams(std::vector<double>& params) override;
  bool GeometryOK() override;
  std::string GetDimensionName() override;
  // Both joints the pair ("b", "a").
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;
  // The largest of a, b and d.
  double MaxSideLength() override;
  // The four walls grown by t, over the run and the offset.
  double Area(double t) override;

  MvRectDim dimension;          // height "b", width "a", at the inlet
  double outletHeight = 0.0;    // "d", mm
  double outletWidth = 0.0;     // filed only; the outlet takes the width a
  double offset = 0.0;          // "e", mm
  double length = 0.0;          // "l", mm
  double inletStraight = 0.0;   // mm
  double outletStraight = 0.0;  // mm

 protected:
  void Exchange(ExchangeMap* map) override;
  // Two new flanged joints (the product owns them), every size 0, the series "Rect".
  void Initialize() override;

 private:
  // The outlet height the value constructors give.
  void SetOutletHeightFrom(double x);
};
