// A rectangular S-bend.
#pragma once

#include "product/VProduct.h"

class VRectSBend : public VProduct {
  MV_DECLARE_CLASS(VRectSBend)

  VRectSBend() = default;
};
