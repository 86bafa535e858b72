// A flat-oval cross with flat-oval branches.
#pragma once

#include "product/VProduct.h"

class VFlatOvalX : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalX)

  VFlatOvalX() = default;
};
