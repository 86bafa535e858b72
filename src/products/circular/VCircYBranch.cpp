#include "products/circular/VCircYBranch.h"

MV_DEFINE_CLASS(VCircYBranch, "VCircYBranch", "VProduct")
