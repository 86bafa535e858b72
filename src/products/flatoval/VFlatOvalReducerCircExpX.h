// A flat-oval expanding circular-branch cross with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalCircExpX.h"

class VFlatOvalReducerCircExpX : public VFlatOvalCircExpX {
  MV_DECLARE_CLASS(VFlatOvalReducerCircExpX)

  VFlatOvalReducerCircExpX() = default;
};
