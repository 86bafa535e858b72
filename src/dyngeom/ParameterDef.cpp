#include "dyngeom/ParameterDef.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(ParameterDef, "ParameterDef", "MvObject")

}  // namespace DynamicGeometry
