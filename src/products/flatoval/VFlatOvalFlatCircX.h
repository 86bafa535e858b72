// A flat-oval cross with circular branches on the flat sides.
#pragma once

#include "products/flatoval/VFlatOvalCircX.h"

class VFlatOvalFlatCircX : public VFlatOvalCircX {
  MV_DECLARE_CLASS(VFlatOvalFlatCircX)

  VFlatOvalFlatCircX() = default;
};
