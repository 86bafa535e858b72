#include "products/rectangular/VRectSurplus.h"

MV_DEFINE_CLASS(VRectSurplus, "VRectSurplus", "VProduct")
