#include "products/circular/VCircDamper.h"

MV_DEFINE_CLASS(VCircDamper, "VCircDamper", "VFlowControler")
