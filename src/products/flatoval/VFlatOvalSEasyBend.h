// A flat-oval S-bend that shifts the easy way: in the direction of the height, the width
// across the plane of the offset, so the ends' y axes point along +z and -z.
#pragma once

#include "products/flatoval/VFlatOvalSBend.h"

class VFlatOvalSEasyBend : public VFlatOvalSBend {
  MV_DECLARE_CLASS(VFlatOvalSEasyBend)

  VFlatOvalSEasyBend() = default;
  // Note the order. Places the joints the easy way.
  VFlatOvalSEasyBend(double height, double width, double length, double offset);

 protected:
  bool EasyWay() const override { return true; }
};
