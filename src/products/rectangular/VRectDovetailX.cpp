#include "products/rectangular/VRectDovetailX.h"

MV_DEFINE_CLASS(VRectDovetailX, "VRectDovetailX", "VRectSideProduct")
