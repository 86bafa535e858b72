// The base of the catalogue products: the products the catalogue creates by product code.
#pragma once

#include "product/MvProduct.h"

class VProduct : public MvProduct {
  MV_DECLARE_CLASS(VProduct)

  VProduct() = default;
};
