#include "products/rectangular/VRectDovetail.h"

MV_DEFINE_CLASS(VRectDovetail, "VRectDovetail", "VRectSideProduct")
