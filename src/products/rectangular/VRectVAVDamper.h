// A rectangular variable-air-volume damper: it behaves as the plain damper.
#pragma once

#include "products/rectangular/VRectDamper.h"

class VRectVAVDamper : public VRectDamper {
  MV_DECLARE_CLASS(VRectVAVDamper)

  VRectVAVDamper() = default;
  using VRectDamper::VRectDamper;
};
