#include "products/rectangular/VRectFireDamper.h"

MV_DEFINE_CLASS(VRectFireDamper, "VRectFireDamper", "VRectDamper")
