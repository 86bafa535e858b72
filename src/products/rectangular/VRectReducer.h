// A rectangular reducer.
#pragma once

#include "product/VProduct.h"

class VRectReducer : public VProduct {
  MV_DECLARE_CLASS(VRectReducer)

  VRectReducer() = default;
};
