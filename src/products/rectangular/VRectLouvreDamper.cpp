#include "products/rectangular/VRectLouvreDamper.h"

MV_DEFINE_CLASS(VRectLouvreDamper, "VRectLouvreDamper", "VRectDamper")
