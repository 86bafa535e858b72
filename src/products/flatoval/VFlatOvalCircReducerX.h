// A flat-oval circular-branch cross with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalCircX.h"

class VFlatOvalCircReducerX : public VFlatOvalCircX {
  MV_DECLARE_CLASS(VFlatOvalCircReducerX)

  VFlatOvalCircReducerX() = default;
};
