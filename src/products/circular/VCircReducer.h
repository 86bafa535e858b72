// A concentric circular reducer.
#pragma once

#include "product/VProduct.h"

class VCircReducer : public VProduct {
  MV_DECLARE_CLASS(VCircReducer)

  VCircReducer() = default;
};
