// A rectangular dovetail cross.
#pragma once

#include "products/rectangular/VRectSideProduct.h"

class VRectDovetailX : public VRectSideProduct {
  MV_DECLARE_CLASS(VRectDovetailX)

  VRectDovetailX() = default;
};
