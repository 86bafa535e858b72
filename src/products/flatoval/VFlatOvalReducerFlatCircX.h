// A flat-oval cross with circular branches on the flat sides whose run ends at joint 2
// in a smaller flat-oval section.
#pragma once

#include "products/flatoval/VFlatOvalFlatCircX.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalReducerFlatCircX : public VFlatOvalReducerForm<VFlatOvalFlatCircX> {
  MV_DECLARE_CLASS(VFlatOvalReducerFlatCircX)

  VFlatOvalReducerFlatCircX() = default;
  // Note the order; the reduced end 0 x 0 and length5 0 until they are named. Places the
  // joints; no defaults are applied.
  VFlatOvalReducerFlatCircX(double width1, double height1, double diameter3, double diameter4, double length1,
                            double length2, double length3, double length4);
};
