#include "dyngeom/Data.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(Data, "Data", "MvObject")

}  // namespace DynamicGeometry
