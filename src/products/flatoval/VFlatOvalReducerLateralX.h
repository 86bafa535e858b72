// A flat-oval lateral cross whose run ends at joint 2 in a smaller flat-oval section.
#pragma once

#include "products/flatoval/VFlatOvalLateralX.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalReducerLateralX : public VFlatOvalReducerForm<VFlatOvalLateralX> {
  MV_DECLARE_CLASS(VFlatOvalReducerLateralX)

  VFlatOvalReducerLateralX() = default;
  // Note the order; the angle in radians; the reduced end 0 x 0 and length5 0 until they are named. Places the
  // joints; no defaults are applied.
  VFlatOvalReducerLateralX(double width1, double height1, double width3, double height3, double width4, double height4,
                           double length1, double length2, double length3, double length4, double angle);
};
