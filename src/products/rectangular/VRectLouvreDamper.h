// A rectangular louvre (multi-blade) damper.
#pragma once

#include "products/rectangular/VRectDamper.h"

class VRectLouvreDamper : public VRectDamper {
  MV_DECLARE_CLASS(VRectLouvreDamper)

  VRectLouvreDamper() = default;
};
