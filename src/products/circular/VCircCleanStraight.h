// A straight circular duct piece with a cleaning opening.
#pragma once

#include "product/VProduct.h"

class VCircCleanStraight : public VProduct {
  MV_DECLARE_CLASS(VCircCleanStraight)

  VCircCleanStraight() = default;
};
