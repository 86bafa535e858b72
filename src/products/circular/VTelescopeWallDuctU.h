// A U-shaped telescopic wall duct.
#pragma once

#include "products/circular/VTelescopeWallDuct.h"

class VTelescopeWallDuctU : public VTelescopeWallDuct {
  MV_DECLARE_CLASS(VTelescopeWallDuctU)

  VTelescopeWallDuctU() = default;
};
