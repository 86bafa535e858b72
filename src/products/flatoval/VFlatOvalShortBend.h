// A short flat-oval bend.
#pragma once

#include "products/flatoval/VFlatOvalBend.h"

class VFlatOvalShortBend : public VFlatOvalBend {
  MV_DECLARE_CLASS(VFlatOvalShortBend)

  VFlatOvalShortBend() = default;
};
