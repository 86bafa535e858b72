// A flat-oval lateral cross.
#pragma once

#include "products/flatoval/VFlatOvalX.h"

class VFlatOvalLateralX : public VFlatOvalX {
  MV_DECLARE_CLASS(VFlatOvalLateralX)

  VFlatOvalLateralX() = default;
};
