#include "dyngeom/Polynom.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(Polynom, "Polynom", "MvObject")

}  // namespace DynamicGeometry
