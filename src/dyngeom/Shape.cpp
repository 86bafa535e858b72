#include "dyngeom/Shape.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(Shape, "Shape", "MvObject")

}  // namespace DynamicGeometry
