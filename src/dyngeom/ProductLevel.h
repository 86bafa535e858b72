// A level of a manufacturer catalogue's product tree: a node that files its children.
#pragma once

#include "dyngeom/ProductNode.h"

namespace DynamicGeometry {

class ProductLevel : public ProductNode {
  MV_DECLARE_CLASS(ProductLevel)

  ProductLevel() = default;

  // The node's texts, then the children inside "SubLevels", each in an element named by
  // its class. A level read without "SubLevels" takes its children from its own
  // remaining elements. Always true.
  bool Serialize(MvXMLfilerX* filer) override;
};

}  // namespace DynamicGeometry
