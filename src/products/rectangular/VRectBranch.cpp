#include "products/rectangular/VRectBranch.h"

MV_DEFINE_CLASS(VRectBranch, "VRectBranch", "VProduct")
