// A flat-oval cross with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalX.h"

class VFlatOvalReducerX : public VFlatOvalX {
  MV_DECLARE_CLASS(VFlatOvalReducerX)

  VFlatOvalReducerX() = default;
};
