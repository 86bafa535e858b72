// A flat-oval cross with branches on the flat sides.
#pragma once

#include "products/flatoval/VFlatOvalX.h"

class VFlatOvalFlatX : public VFlatOvalX {
  MV_DECLARE_CLASS(VFlatOvalFlatX)

  VFlatOvalFlatX() = default;
};
