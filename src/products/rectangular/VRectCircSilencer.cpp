#include "products/rectangular/VRectCircSilencer.h"

MV_DEFINE_CLASS(VRectCircSilencer, "VRectCircSilencer", "VProduct")
