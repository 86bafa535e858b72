#include "products/rectangular/VRectCircTrans.h"

MV_DEFINE_CLASS(VRectCircTrans, "VRectCircTrans", "VProduct")
