// A circular fire damper: a shut-off damper that can be turned end for end.
#pragma once

#include "products/circular/VCircShutoffDamper.h"

class VCircFireDamper : public VCircShutoffDamper {
  MV_DECLARE_CLASS(VCircFireDamper)

  VCircFireDamper() = default;
  VCircFireDamper(double diameter1, double length) : VCircShutoffDamper(diameter1, length) {}

  bool Flip(MvProductTable* table) override { return FlipEnds(table); }
};
