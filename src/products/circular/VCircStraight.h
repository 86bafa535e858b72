// A straight circular duct.
#pragma once

#include "product/VProduct.h"

class VCircStraight : public VProduct {
  MV_DECLARE_CLASS(VCircStraight)

  VCircStraight() = default;
};
