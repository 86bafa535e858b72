// A flat-oval cross with expanding circular branches.
#pragma once

#include "products/flatoval/VFlatOvalCircX.h"

class VFlatOvalCircExpX : public VFlatOvalCircX {
  MV_DECLARE_CLASS(VFlatOvalCircExpX)

  VFlatOvalCircExpX() = default;
};
