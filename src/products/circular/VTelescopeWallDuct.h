// A telescopic wall duct.
#pragma once

#include "product/VProduct.h"

class VTelescopeWallDuct : public VProduct {
  MV_DECLARE_CLASS(VTelescopeWallDuct)

  VTelescopeWallDuct() = default;
};
