#include "products/circular/VTelescopeWallDuctU.h"

MV_DEFINE_CLASS(VTelescopeWallDuctU, "VTelescopeWallDuctU", "VTelescopeWallDuct")
