// A catalogue record of the dynamic geometry: a node of a product tree.
#pragma once

#include "object/MvClassFamily.h"

namespace DynamicGeometry {

class ProductNode : public MvObject {
  MV_DECLARE_CLASS(ProductNode)

  ProductNode() = default;
};

}  // namespace DynamicGeometry
