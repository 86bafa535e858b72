#include "products/rectangular/VRectSBend.h"

MV_DEFINE_CLASS(VRectSBend, "VRectSBend", "VProduct")
