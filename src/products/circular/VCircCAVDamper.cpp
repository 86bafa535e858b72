#include "products/circular/VCircCAVDamper.h"

MV_DEFINE_CLASS(VCircCAVDamper, "VCircCAVDamper", "VCircDamper")
