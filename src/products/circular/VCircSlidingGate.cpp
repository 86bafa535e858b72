#include "products/circular/VCircSlidingGate.h"

MV_DEFINE_CLASS(VCircSlidingGate, "VCircSlidingGate", "VCircDamper")
