#include "dyngeom/TechnicalParameterValue.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(TechnicalParameterValue, "TechnicalParameterValue", "MvObject")

}  // namespace DynamicGeometry
