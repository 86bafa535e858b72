// A circular measuring damper: a balancing damper by class only.
#pragma once

#include "products/circular/VCircBalancingDamper.h"

class VCircMeasureDamper : public VCircBalancingDamper {
  MV_DECLARE_CLASS(VCircMeasureDamper)

  VCircMeasureDamper() = default;
  VCircMeasureDamper(double diameter1, double length) : VCircBalancingDamper(diameter1, length) {}
};
