// A flexible circular duct.
#pragma once

#include "product/VProduct.h"

class VCircFlex : public VProduct {
  MV_DECLARE_CLASS(VCircFlex)

  VCircFlex() = default;
};
