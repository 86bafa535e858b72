// A flat-oval lateral tap.
#pragma once

#include "products/flatoval/VFlatOvalSaddle.h"

class VFlatOvalLateralTap : public VFlatOvalSaddle {
  MV_DECLARE_CLASS(VFlatOvalLateralTap)

  VFlatOvalLateralTap() = default;
};
