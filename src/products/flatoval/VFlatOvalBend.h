// A flat-oval bend.
#pragma once

#include "product/VProduct.h"

class VFlatOvalBend : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalBend)

  VFlatOvalBend() = default;
};
