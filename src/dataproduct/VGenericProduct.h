// A product built from a generic product definition.
#pragma once

#include "product/VProduct.h"

class VGenericProduct : public VProduct {
  MV_DECLARE_CLASS(VGenericProduct)

  VGenericProduct() = default;
};
