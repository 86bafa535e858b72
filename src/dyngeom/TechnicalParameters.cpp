#include "dyngeom/TechnicalParameters.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(TechnicalParameters, "TechnicalParameters", "MvObject")

}  // namespace DynamicGeometry
