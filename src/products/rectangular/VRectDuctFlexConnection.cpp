#include "products/rectangular/VRectDuctFlexConnection.h"

MV_DEFINE_CLASS(VRectDuctFlexConnection, "VRectDuctFlexConnection", "VRectSideProduct")
