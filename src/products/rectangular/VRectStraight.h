// A straight rectangular duct.
#pragma once

#include "products/rectangular/VRectSideProduct.h"

class VRectStraight : public VRectSideProduct {
  MV_DECLARE_CLASS(VRectStraight)

  VRectStraight() = default;
};
