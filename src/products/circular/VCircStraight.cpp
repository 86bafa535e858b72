#include "products/circular/VCircStraight.h"

MV_DEFINE_CLASS(VCircStraight, "VCircStraight", "VProduct")
