// A rectangular end cap.
#pragma once

#include "products/rectangular/VRectSideProduct.h"

class VRectEndCap : public VRectSideProduct {
  MV_DECLARE_CLASS(VRectEndCap)

  VRectEndCap() = default;
};
