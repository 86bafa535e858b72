#include "products/circular/VCircCleanStraight.h"

MV_DEFINE_CLASS(VCircCleanStraight, "VCircCleanStraight", "VProduct")
