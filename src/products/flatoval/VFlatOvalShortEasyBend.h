// A short flat-oval bend the easy way.
#pragma once

#include "products/flatoval/VFlatOvalShortBend.h"

class VFlatOvalShortEasyBend : public VFlatOvalShortBend {
  MV_DECLARE_CLASS(VFlatOvalShortEasyBend)

  VFlatOvalShortEasyBend() = default;
};
