#include "products/terminal/VRectRoofTop.h"

MV_DEFINE_CLASS(VRectRoofTop, "VRectRoofTop", "VTerminal")
