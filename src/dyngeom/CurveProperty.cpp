#include "dyngeom/CurveProperty.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(CurveProperty, "CurveProperty", "MvObject")

}  // namespace DynamicGeometry
