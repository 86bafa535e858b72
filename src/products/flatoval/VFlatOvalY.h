// A flat-oval Y-branch.
#pragma once

#include "product/VProduct.h"

class VFlatOvalY : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalY)

  VFlatOvalY() = default;
};
