#include "products/rectangular/VRectCircTap.h"

MV_DEFINE_CLASS(VRectCircTap, "VRectCircTap", "VProduct")
