// A circular constant-air-volume damper.
#pragma once

#include "products/circular/VCircDamper.h"

class VCircCAVDamper : public VCircDamper {
  MV_DECLARE_CLASS(VCircCAVDamper)

  VCircCAVDamper() = default;
};
