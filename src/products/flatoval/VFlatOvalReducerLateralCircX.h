// A flat-oval lateral circular-branch cross with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalLateralCircX.h"

class VFlatOvalReducerLateralCircX : public VFlatOvalLateralCircX {
  MV_DECLARE_CLASS(VFlatOvalReducerLateralCircX)

  VFlatOvalReducerLateralCircX() = default;
};
