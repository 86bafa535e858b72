// A straight flat-oval duct.
#pragma once

#include "products/rectangular/VRectSideProduct.h"

class VFlatOvalStraight : public VRectSideProduct {
  MV_DECLARE_CLASS(VFlatOvalStraight)

  VFlatOvalStraight() = default;
};
