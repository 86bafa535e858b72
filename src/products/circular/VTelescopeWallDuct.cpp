#include "products/circular/VTelescopeWallDuct.h"

MV_DEFINE_CLASS(VTelescopeWallDuct, "VTelescopeWallDuct", "VProduct")
