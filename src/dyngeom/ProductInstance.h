// A catalogue record of the dynamic geometry: one product instance of a product tree.
#pragma once

#include "dyngeom/ProductNode.h"

namespace DynamicGeometry {

class ProductInstance : public ProductNode {
  MV_DECLARE_CLASS(ProductInstance)

  ProductInstance() = default;
};

}  // namespace DynamicGeometry
