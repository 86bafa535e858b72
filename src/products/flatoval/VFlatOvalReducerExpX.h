// A flat-oval expanding cross with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalExpX.h"

class VFlatOvalReducerExpX : public VFlatOvalExpX {
  MV_DECLARE_CLASS(VFlatOvalReducerExpX)

  VFlatOvalReducerExpX() = default;
};
