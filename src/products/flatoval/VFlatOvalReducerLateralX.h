// A flat-oval lateral cross with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalLateralX.h"

class VFlatOvalReducerLateralX : public VFlatOvalLateralX {
  MV_DECLARE_CLASS(VFlatOvalReducerLateralX)

  VFlatOvalReducerLateralX() = default;
};
