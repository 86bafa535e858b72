// The base of the generic products that take no connections.
#pragma once

#include "product/VProduct.h"

class VGenericUnconnectableProduct : public VProduct {
  MV_DECLARE_CLASS(VGenericUnconnectableProduct)

  VGenericUnconnectableProduct() = default;
};
