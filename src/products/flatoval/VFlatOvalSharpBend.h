// A flat-oval bend with a sharp inner corner.
#pragma once

#include "products/flatoval/VFlatOvalBend.h"

class VFlatOvalSharpBend : public VFlatOvalBend {
  MV_DECLARE_CLASS(VFlatOvalSharpBend)

  VFlatOvalSharpBend() = default;
};
