// A flat-side circular-branch flat-oval cross with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalFlatCircX.h"

class VFlatOvalReducerFlatCircX : public VFlatOvalFlatCircX {
  MV_DECLARE_CLASS(VFlatOvalReducerFlatCircX)

  VFlatOvalReducerFlatCircX() = default;
};
