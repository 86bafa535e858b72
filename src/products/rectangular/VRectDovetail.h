// A rectangular dovetail (two-way split).
#pragma once

#include "products/rectangular/VRectSideProduct.h"

class VRectDovetail : public VRectSideProduct {
  MV_DECLARE_CLASS(VRectDovetail)

  VRectDovetail() = default;
};
