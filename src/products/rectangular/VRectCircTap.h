// A circular tap on a rectangular duct.
#pragma once

#include "product/VProduct.h"

class VRectCircTap : public VProduct {
  MV_DECLARE_CLASS(VRectCircTap)

  VRectCircTap() = default;
};
