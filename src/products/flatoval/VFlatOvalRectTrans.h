// A concentric transition from a flat-oval duct (joint 0) to a rectangular one with a
// flange (joint 1, a VRectFlanged of the current flange type), the rectangle centred; the
// frame and offsets of VFlatOvalOffsetFitting. By name its offsets are centred and its
// length follows the quadratic rule on the width step whatever is written; it publishes
// no offset type.
//
// Named parameters "height1", "width1", "height2", "width2", "offsetHeight",
// "offsetWidth", "length"; the record after the product part is the flat-oval end as a
// flat-oval dimension item, the rectangle as a rectangular one, then offsetHeight,
// offsetWidth and the length as reals.
#pragma once

#include <string>
#include <vector>

#include "filing/MvRectDim.h"
#include "products/flatoval/VFlatOvalOffsetFitting.h"

class VFlatOvalRectTrans : public VFlatOvalOffsetFitting {
  MV_DECLARE_CLASS(VFlatOvalRectTrans)

  // An unplaced flat-oval male end and a flanged rectangular end, every measure 0.
  VFlatOvalRectTrans();
  // Note the order. Places the joints; no defaults are applied.
  VFlatOvalRectTrans(double height1, double width1, double height2, double width2, double offsetHeight,
                     double offsetWidth, double length);

  // The lining allowance cleared, the rectangle centred, the length by the rule on half
  // the width step.
  void SetDefaultData() override;
  // A flat-oval (not round) end and a rectangle no taller than wide, every size above the
  // lining allowance; the length plays no part.
  bool GeometryOK() override;
  // The code, a blank, the rectangle's width x height, "-", the flat-oval end's width x
  // height (each less the lining allowance), joint 0's flange text, "-" and the length (2
  // more for a flanged joint 0). No code pattern is consulted.
  std::string GetDimensionName() override;

  MvRectDim size2;  // the rectangle: height2, width2

 protected:
  // The length for a width step (mm): the proportions' quadratic a·x² − b·x + c.
  static double RuleLength(double widthStep);

  double OutletWidth() const override { return size2.GetWidth(); }
  double OutletHeight() const override { return size2.GetHeight(); }
  void PlaceOutlet(const MvSituation& situation) override;
  std::vector<MvFlatOvalField> Fields() override;

  // A new flat-oval male end and a new flanged rectangular end (the product owns them),
  // the offsets and the length 0, the series "FlatOval".
  void Initialize() override;
};
