// A rectangular bend.
#pragma once

#include "products/rectangular/VRectSideProduct.h"

class VRectBend : public VRectSideProduct {
  MV_DECLARE_CLASS(VRectBend)

  VRectBend() = default;
};
