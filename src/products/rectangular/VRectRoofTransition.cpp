#include "products/rectangular/VRectRoofTransition.h"

MV_DEFINE_CLASS(VRectRoofTransition, "VRectRoofTransition", "VProduct")
