// A rectangular fire damper.
#pragma once

#include "products/rectangular/VRectDamper.h"

class VRectFireDamper : public VRectDamper {
  MV_DECLARE_CLASS(VRectFireDamper)

  VRectFireDamper() = default;
};
