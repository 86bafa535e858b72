// A flat-oval expanded cross whose run ends at joint 2 in a smaller flat-oval section.
#pragma once

#include "products/flatoval/VFlatOvalExpX.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalReducerExpX : public VFlatOvalReducerForm<VFlatOvalExpX> {
  MV_DECLARE_CLASS(VFlatOvalReducerExpX)

  VFlatOvalReducerExpX() = default;
  // Note the order; the reduced end 0 x 0 and length5 0 until they are named. Places the
  // joints; no defaults are applied.
  VFlatOvalReducerExpX(double width1, double height1, double width3, double height3, double width4, double height4,
                       double length1, double length2, double length3, double length4);
};
