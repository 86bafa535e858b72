// A transition from a flat-oval to a rectangular section.
#pragma once

#include "product/VProduct.h"

class VFlatOvalRectTrans : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalRectTrans)

  VFlatOvalRectTrans() = default;
};
