// A circular shut-off damper.
#pragma once

#include "products/circular/VCircDamper.h"

class VCircShutoffDamper : public VCircDamper {
  MV_DECLARE_CLASS(VCircShutoffDamper)

  VCircShutoffDamper() = default;
};
