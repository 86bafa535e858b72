// A circular variable-air-volume damper.
#pragma once

#include "products/circular/VCircDamper.h"

class VCircVAVDamper : public VCircDamper {
  MV_DECLARE_CLASS(VCircVAVDamper)

  VCircVAVDamper() = default;
};
