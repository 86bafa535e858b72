#include "dyngeom/Accessory.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(Accessory, "Accessory", "MvObject")

}  // namespace DynamicGeometry
