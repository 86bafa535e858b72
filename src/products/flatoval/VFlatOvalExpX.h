// A flat-oval cross with expanding branches.
#pragma once

#include "products/flatoval/VFlatOvalX.h"

class VFlatOvalExpX : public VFlatOvalX {
  MV_DECLARE_CLASS(VFlatOvalExpX)

  VFlatOvalExpX() = default;
};
