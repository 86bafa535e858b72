#include "products/rectangular/VRectFlatOvalBellmouthTap.h"

MV_DEFINE_CLASS(VRectFlatOvalBellmouthTap, "VRectFlatOvalBellmouthTap", "VRectFlatOvalTap")
