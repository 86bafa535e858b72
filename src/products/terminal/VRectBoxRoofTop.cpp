#include "products/terminal/VRectBoxRoofTop.h"

MV_DEFINE_CLASS(VRectBoxRoofTop, "VRectBoxRoofTop", "VRectRoofTop")
