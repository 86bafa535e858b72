// A circular balancing damper.
#pragma once

#include "products/circular/VCircDamper.h"

class VCircBalancingDamper : public VCircDamper {
  MV_DECLARE_CLASS(VCircBalancingDamper)

  VCircBalancingDamper() = default;
};
