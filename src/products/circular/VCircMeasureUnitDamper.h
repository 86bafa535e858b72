// A circular balancing damper with a measure unit.
#pragma once

#include "products/circular/VCircBalancingDamper.h"

class VCircMeasureUnitDamper : public VCircBalancingDamper {
  MV_DECLARE_CLASS(VCircMeasureUnitDamper)

  VCircMeasureUnitDamper() = default;
};
