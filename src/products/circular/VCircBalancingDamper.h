// A circular balancing damper: a damper in every respect (see VCircDamper).
#pragma once

#include "products/circular/VCircDamper.h"

class VCircBalancingDamper : public VCircDamper {
  MV_DECLARE_CLASS(VCircBalancingDamper)

  VCircBalancingDamper() = default;
  VCircBalancingDamper(double diameter1, double length) : VCircDamper(diameter1, length) {}
};
