#include "products/terminal/VRectBoxAngledRoofTop.h"

MV_DEFINE_CLASS(VRectBoxAngledRoofTop, "VRectBoxAngledRoofTop", "VRectRoofTop")
