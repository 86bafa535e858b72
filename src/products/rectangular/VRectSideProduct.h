// The base of the rectangular products described by their sides.
#pragma once

#include "product/VProduct.h"

class VRectSideProduct : public VProduct {
  MV_DECLARE_CLASS(VRectSideProduct)

  VRectSideProduct() = default;
};
