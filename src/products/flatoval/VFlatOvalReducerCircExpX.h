// A flat-oval cross with expanded circular branches whose run ends at joint 2 in a
// smaller flat-oval section.
#pragma once

#include "products/flatoval/VFlatOvalCircExpX.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalReducerCircExpX : public VFlatOvalReducerForm<VFlatOvalCircExpX> {
  MV_DECLARE_CLASS(VFlatOvalReducerCircExpX)

  VFlatOvalReducerCircExpX() = default;
  // Note the order; the reduced end 0 x 0 and length5 0 until they are named. Places the
  // joints; no defaults are applied.
  VFlatOvalReducerCircExpX(double width1, double height1, double diameter3, double diameter4, double length1,
                           double length2, double length3, double length4);
};
