#include "products/rectangular/VRectSharpBend.h"

MV_DEFINE_CLASS(VRectSharpBend, "VRectSharpBend", "VRectBend")
