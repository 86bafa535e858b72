#include "products/rectangular/VRectBend.h"

MV_DEFINE_CLASS(VRectBend, "VRectBend", "VRectSideProduct")
