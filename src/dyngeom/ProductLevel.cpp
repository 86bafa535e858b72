#include "dyngeom/ProductLevel.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(ProductLevel, "ProductLevel", "ProductNode")

}  // namespace DynamicGeometry
