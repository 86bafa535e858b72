#include "dyngeom/Category.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(Category, "Category", "MvObject")

}  // namespace DynamicGeometry
