// A flat-oval circular boot cross with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalBootCircX.h"

class VFlatOvalReducerBootCircX : public VFlatOvalBootCircX {
  MV_DECLARE_CLASS(VFlatOvalReducerBootCircX)

  VFlatOvalReducerBootCircX() = default;
};
