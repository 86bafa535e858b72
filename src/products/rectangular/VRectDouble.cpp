#include "products/rectangular/VRectDouble.h"

MV_DEFINE_CLASS(VRectDouble, "VRectDouble", "VRectSideProduct")
