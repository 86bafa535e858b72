// A circular constant-air-volume damper: it starts in the state "Fixed damper flow" and
// can be turned end for end; otherwise a damper (see VCircDamper).
#pragma once

#include "products/circular/VCircDamper.h"

class VCircCAVDamper : public VCircDamper {
  MV_DECLARE_CLASS(VCircCAVDamper)

  VCircCAVDamper();
  VCircCAVDamper(double diameter1, double length);

  bool Flip(MvProductTable* table) override { return FlipEnds(table); }

  // The damper state "Fixed damper flow" (enumeration "DAMPERSTATE").
  static constexpr int kFixedFlowState = 3;
};
