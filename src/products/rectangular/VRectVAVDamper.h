// A rectangular variable-air-volume damper.
#pragma once

#include "products/rectangular/VRectDamper.h"

class VRectVAVDamper : public VRectDamper {
  MV_DECLARE_CLASS(VRectVAVDamper)

  VRectVAVDamper() = default;
};
