// A circular shut-off damper: a damper in every respect (see VCircDamper); it does not
// flip.
#pragma once

#include "products/circular/VCircDamper.h"

class VCircShutoffDamper : public VCircDamper {
  MV_DECLARE_CLASS(VCircShutoffDamper)

  VCircShutoffDamper() = default;
  VCircShutoffDamper(double diameter1, double length) : VCircDamper(diameter1, length) {}
};
