// A flat-oval boot cross whose run ends at joint 2 in a smaller flat-oval section; its boot
// flips as the boot cross's does.
#pragma once

#include "products/flatoval/VFlatOvalBootX.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalReducerBootX : public VFlatOvalReducerForm<VFlatOvalBootX> {
  MV_DECLARE_CLASS(VFlatOvalReducerBootX)

  VFlatOvalReducerBootX() = default;
  // Note the order; the reduced end 0 x 0 and length5 0 until they are named. Places the
  // joints; no defaults are applied.
  VFlatOvalReducerBootX(double width1, double height1, double width3, double height3, double width4, double height4,
                        double length1, double length2, double length3, double length4, double bootOffset);
};
