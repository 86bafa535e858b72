// A flat-oval cross with angled (lateral) circular branches: both lean at "angle" (0
// after construction), their lengths and the name follow it (VFlatOvalLateralForm).
#pragma once

#include "products/flatoval/VFlatOvalCircX.h"
#include "products/flatoval/VFlatOvalCrossBase.h"

class VFlatOvalLateralCircX : public VFlatOvalLateralForm<VFlatOvalCircX> {
  MV_DECLARE_CLASS(VFlatOvalLateralCircX)

  VFlatOvalLateralCircX() = default;
  // Note the order; the angle in radians. Places the joints; no defaults are applied.
  VFlatOvalLateralCircX(double width1, double height1, double diameter3, double diameter4, double length1,
                        double length2, double length3, double length4, double angle);
};
