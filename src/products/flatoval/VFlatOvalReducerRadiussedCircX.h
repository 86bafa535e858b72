// A flat-oval radiussed circular-branch cross with a reducing main run.
#pragma once

#include "products/flatoval/VFlatOvalRadiussedCircX.h"

class VFlatOvalReducerRadiussedCircX : public VFlatOvalRadiussedCircX {
  MV_DECLARE_CLASS(VFlatOvalReducerRadiussedCircX)

  VFlatOvalReducerRadiussedCircX() = default;
};
