// A rectangular double duct.
#pragma once

#include "products/rectangular/VRectSideProduct.h"

class VRectDouble : public VRectSideProduct {
  MV_DECLARE_CLASS(VRectDouble)

  VRectDouble() = default;
};
