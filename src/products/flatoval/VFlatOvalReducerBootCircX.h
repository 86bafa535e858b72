// A flat-oval cross with circular boot branches whose run ends at joint 2 in a smaller
// flat-oval section; its boot flips as the boot cross's does.
#pragma once

#include "products/flatoval/VFlatOvalBootCircX.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalReducerBootCircX : public VFlatOvalReducerForm<VFlatOvalBootCircX> {
  MV_DECLARE_CLASS(VFlatOvalReducerBootCircX)

  VFlatOvalReducerBootCircX() = default;
  // Note the order; the reduced end 0 x 0 and length5 0 until they are named. Places the
  // joints; no defaults are applied.
  VFlatOvalReducerBootCircX(double width1, double height1, double diameter3, double diameter4, double length1,
                            double length2, double length3, double length4, double bootOffset);
};
