#include "dyngeom/TechnicalParameter.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(TechnicalParameter, "TechnicalParameter", "MvObject")

}  // namespace DynamicGeometry
