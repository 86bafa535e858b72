// A sharp flat-oval bend: each leg reaches half the width and the proportions' sharp-bend
// addition from the cross point whatever the angle, and its middle is the cross point.
// It is made for a right angle only. Its name carries no angle.
#pragma once

#include "products/flatoval/VFlatOvalBend.h"

class VFlatOvalSharpBend : public VFlatOvalBend {
  MV_DECLARE_CLASS(VFlatOvalSharpBend)

  VFlatOvalSharpBend() = default;
  // Note the order; the angle in radians. The length by the sharp rule on the width.
  VFlatOvalSharpBend(double height, double width, double angle);

  // size / 2 + the proportions' sharp-bend addition; the angle plays no part.
  static double CalcLength(double size, double angle);
  // width / 2 + the sharp-bend addition; the height and the angle play no part.
  static double CalcMinLength(double height, double width, double angle);

  AcGePoint3d GetVisualCenter() override { return GetCrossPoint(); }
  // The angle rounds to a whole right angle, and the bend's checks pass.
  bool GeometryOK() override;
  // The pattern's text when it gives one; else the code, a blank, width x height less
  // the lining allowance and the flange text of joint 0.
  std::string GetDimensionName() override;

 protected:
  double RuleLength() const override { return CalcLength(TurnSize(), angle); }
};
