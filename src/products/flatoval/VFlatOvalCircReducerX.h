// A flat-oval cross with circular branches whose run ends at joint 2 in a smaller
// flat-oval section.
#pragma once

#include "products/flatoval/VFlatOvalCircX.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalCircReducerX : public VFlatOvalReducerForm<VFlatOvalCircX> {
  MV_DECLARE_CLASS(VFlatOvalCircReducerX)

  VFlatOvalCircReducerX() = default;
  // Note the order; the reduced end 0 x 0 and length5 0 until they are named. Places the
  // joints; no defaults are applied.
  VFlatOvalCircReducerX(double width1, double height1, double diameter3, double diameter4, double length1,
                        double length2, double length3, double length4);
};
