// A catalogue record of the dynamic geometry: one level of a product tree.
#pragma once

#include "dyngeom/ProductNode.h"

namespace DynamicGeometry {

class ProductLevel : public ProductNode {
  MV_DECLARE_CLASS(ProductLevel)

  ProductLevel() = default;
};

}  // namespace DynamicGeometry
