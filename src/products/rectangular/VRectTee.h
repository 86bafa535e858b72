// A rectangular tee.
#pragma once

#include "products/rectangular/VRectSideProduct.h"

class VRectTee : public VRectSideProduct {
  MV_DECLARE_CLASS(VRectTee)

  VRectTee() = default;
};
