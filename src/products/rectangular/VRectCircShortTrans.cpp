#include "products/rectangular/VRectCircShortTrans.h"

MV_DEFINE_CLASS(VRectCircShortTrans, "VRectCircShortTrans", "VProduct")
