// A sharp flat-oval bend turned the easy way: the height in the plane of the turn, the
// width across it; each leg half the height and the sharp-bend addition. Its length is
// kept as read. It does not ask for a section wider than high.
#pragma once

#include "products/flatoval/VFlatOvalSharpBend.h"

class VFlatOvalSharpEasyBend : public VFlatOvalSharpBend {
  MV_DECLARE_CLASS(VFlatOvalSharpEasyBend)

  VFlatOvalSharpEasyBend() = default;
  // Note the order; the angle in radians. The length by the sharp rule on the height.
  VFlatOvalSharpEasyBend(double height, double width, double angle);

 protected:
  bool EasyWay() const override { return true; }
};
