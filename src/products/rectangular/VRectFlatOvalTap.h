// A flat-oval tap on a rectangular duct.
#pragma once

#include "product/VProduct.h"

class VRectFlatOvalTap : public VProduct {
  MV_DECLARE_CLASS(VRectFlatOvalTap)

  VRectFlatOvalTap() = default;
};
