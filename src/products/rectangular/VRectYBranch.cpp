#include "products/rectangular/VRectYBranch.h"

MV_DEFINE_CLASS(VRectYBranch, "VRectYBranch", "VProduct")
