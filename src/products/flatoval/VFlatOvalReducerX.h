// A flat-oval cross whose run ends at joint 2 in a smaller flat-oval section.
#pragma once

#include "products/flatoval/VFlatOvalTeeForms.h"
#include "products/flatoval/VFlatOvalX.h"

class VFlatOvalReducerX : public VFlatOvalReducerForm<VFlatOvalX> {
  MV_DECLARE_CLASS(VFlatOvalReducerX)

  VFlatOvalReducerX() = default;
  // Note the order; the reduced end 0 x 0 and length5 0 until they are named. Places the
  // joints; no defaults are applied.
  VFlatOvalReducerX(double width1, double height1, double width3, double height3, double width4, double height4,
                    double length1, double length2, double length3, double length4);
};
