// A flat-side flat-oval cross with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalFlatX.h"

class VFlatOvalReducerFlatX : public VFlatOvalFlatX {
  MV_DECLARE_CLASS(VFlatOvalReducerFlatX)

  VFlatOvalReducerFlatX() = default;
};
