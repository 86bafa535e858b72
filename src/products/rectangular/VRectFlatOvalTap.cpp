#include "products/rectangular/VRectFlatOvalTap.h"

MV_DEFINE_CLASS(VRectFlatOvalTap, "VRectFlatOvalTap", "VProduct")
