// A circular fire damper.
#pragma once

#include "products/circular/VCircShutoffDamper.h"

class VCircFireDamper : public VCircShutoffDamper {
  MV_DECLARE_CLASS(VCircFireDamper)

  VCircFireDamper() = default;
};
