#include "products/rectangular/VRectEndCap.h"

MV_DEFINE_CLASS(VRectEndCap, "VRectEndCap", "VRectSideProduct")
