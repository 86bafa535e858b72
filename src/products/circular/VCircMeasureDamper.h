// A circular balancing damper with a measuring point.
#pragma once

#include "products/circular/VCircBalancingDamper.h"

class VCircMeasureDamper : public VCircBalancingDamper {
  MV_DECLARE_CLASS(VCircMeasureDamper)

  VCircMeasureDamper() = default;
};
