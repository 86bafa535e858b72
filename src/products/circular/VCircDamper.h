// The base of the circular dampers.
#pragma once

#include "product/VFlowControler.h"

class VCircDamper : public VFlowControler {
  MV_DECLARE_CLASS(VCircDamper)

  VCircDamper() = default;
};
