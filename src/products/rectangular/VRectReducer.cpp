#include "products/rectangular/VRectReducer.h"

MV_DEFINE_CLASS(VRectReducer, "VRectReducer", "VProduct")
