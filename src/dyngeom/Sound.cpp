#include "dyngeom/Sound.h"

namespace DynamicGeometry {

MV_DEFINE_CLASS(Sound, "Sound", "MvObject")

}  // namespace DynamicGeometry
