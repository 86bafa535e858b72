// A flat-oval cross with branches on the flat sides whose run ends at joint 2 in a
// smaller flat-oval section.
#pragma once

#include "products/flatoval/VFlatOvalFlatX.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalReducerFlatX : public VFlatOvalReducerForm<VFlatOvalFlatX> {
  MV_DECLARE_CLASS(VFlatOvalReducerFlatX)

  VFlatOvalReducerFlatX() = default;
  // Note the order; the reduced end 0 x 0 and length5 0 until they are named. Places the
  // joints; no defaults are applied.
  VFlatOvalReducerFlatX(double width1, double height1, double width3, double height3, double width4, double height4,
                        double length1, double length2, double length3, double length4);
};
