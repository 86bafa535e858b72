// A rectangular surplus piece.
#pragma once

#include "product/VProduct.h"

class VRectSurplus : public VProduct {
  MV_DECLARE_CLASS(VRectSurplus)

  VRectSurplus() = default;
};
