// A rectangular tee with a radiused branch.
#pragma once

#include "products/rectangular/VRectSideProduct.h"

class VRectRadiusTee : public VRectSideProduct {
  MV_DECLARE_CLASS(VRectRadiusTee)

  VRectRadiusTee() = default;
};
