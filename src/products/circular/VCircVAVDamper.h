// A circular variable-air-volume damper: a damper in every respect (see VCircDamper).
#pragma once

#include "products/circular/VCircDamper.h"

class VCircVAVDamper : public VCircDamper {
  MV_DECLARE_CLASS(VCircVAVDamper)

  VCircVAVDamper() = default;
  VCircVAVDamper(double diameter1, double length) : VCircDamper(diameter1, length) {}
};
