// A flat-oval reducer.
#pragma once

#include "product/VProduct.h"

class VFlatOvalReducer : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalReducer)

  VFlatOvalReducer() = default;
};
