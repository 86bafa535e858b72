#include "products/rectangular/VRectRadiusTee.h"

MV_DEFINE_CLASS(VRectRadiusTee, "VRectRadiusTee", "VRectSideProduct")
