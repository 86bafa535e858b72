// A flat-oval end cap.
#pragma once

#include "product/VProduct.h"

class VFlatOvalEndCap : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalEndCap)

  VFlatOvalEndCap() = default;
};
