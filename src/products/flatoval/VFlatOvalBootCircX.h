// A flat-oval cross with circular boot branches.
#pragma once

#include "products/flatoval/VFlatOvalCircX.h"

class VFlatOvalBootCircX : public VFlatOvalCircX {
  MV_DECLARE_CLASS(VFlatOvalBootCircX)

  VFlatOvalBootCircX() = default;
};
