#include "products/rectangular/VRectBox.h"

MV_DEFINE_CLASS(VRectBox, "VRectBox", "VRectSideProduct")
