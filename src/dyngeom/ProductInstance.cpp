#include "dyngeom/ProductInstance.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(ProductInstance, "ProductInstance", "ProductNode")

}  // namespace DynamicGeometry
