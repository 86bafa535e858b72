// A flat-oval cross with angled (lateral) branches: both lean at "angle" (0 after
// construction), their lengths and the name follow it (VFlatOvalLateralForm).
#pragma once

#include "products/flatoval/VFlatOvalCrossBase.h"
#include "products/flatoval/VFlatOvalX.h"

class VFlatOvalLateralX : public VFlatOvalLateralForm<VFlatOvalX> {
  MV_DECLARE_CLASS(VFlatOvalLateralX)

  VFlatOvalLateralX() = default;
  // Note the order; the angle in radians. Places the joints; no defaults are applied.
  VFlatOvalLateralX(double width1, double height1, double width3, double height3, double width4, double height4,
                    double length1, double length2, double length3, double length4, double angle);
};
