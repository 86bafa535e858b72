// A circular sliding gate.
#pragma once

#include "products/circular/VCircDamper.h"

class VCircSlidingGate : public VCircDamper {
  MV_DECLARE_CLASS(VCircSlidingGate)

  VCircSlidingGate() = default;
};
