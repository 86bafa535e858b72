// A flat-oval cross with circular branches.
#pragma once

#include "product/VProduct.h"

class VFlatOvalCircX : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalCircX)

  VFlatOvalCircX() = default;
};
