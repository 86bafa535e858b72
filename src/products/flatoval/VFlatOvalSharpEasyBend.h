// A flat-oval sharp bend the easy way.
#pragma once

#include "products/flatoval/VFlatOvalSharpBend.h"

class VFlatOvalSharpEasyBend : public VFlatOvalSharpBend {
  MV_DECLARE_CLASS(VFlatOvalSharpEasyBend)

  VFlatOvalSharpEasyBend() = default;
};
