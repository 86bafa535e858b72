// A flat-oval lateral cross with circular branches.
#pragma once

#include "products/flatoval/VFlatOvalCircX.h"

class VFlatOvalLateralCircX : public VFlatOvalCircX {
  MV_DECLARE_CLASS(VFlatOvalLateralCircX)

  VFlatOvalLateralCircX() = default;
};
