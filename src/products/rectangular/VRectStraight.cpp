#include "products/rectangular/VRectStraight.h"

MV_DEFINE_CLASS(VRectStraight, "VRectStraight", "VRectSideProduct")
