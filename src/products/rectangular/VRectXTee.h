// A rectangular cross tee.
#pragma once

#include "products/rectangular/VRectSideProduct.h"

class VRectXTee : public VRectSideProduct {
  MV_DECLARE_CLASS(VRectXTee)

  VRectXTee() = default;
};
