#include "dyngeom/SubCategory.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(SubCategory, "SubCategory", "MvObject")

}  // namespace DynamicGeometry
