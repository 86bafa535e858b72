// A flat-oval boot cross with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalBootX.h"

class VFlatOvalReducerBootX : public VFlatOvalBootX {
  MV_DECLARE_CLASS(VFlatOvalReducerBootX)

  VFlatOvalReducerBootX() = default;
};
