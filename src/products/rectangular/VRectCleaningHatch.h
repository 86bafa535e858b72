// A rectangular duct piece with a cleaning hatch.
#pragma once

#include "product/VProduct.h"

class VRectCleaningHatch : public VProduct {
  MV_DECLARE_CLASS(VRectCleaningHatch)

  VRectCleaningHatch() = default;
};
