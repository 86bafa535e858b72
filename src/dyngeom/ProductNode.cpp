#include "dyngeom/ProductNode.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(ProductNode, "ProductNode", "MvObject")

}  // namespace DynamicGeometry
