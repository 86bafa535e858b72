// A flat-oval S-bend the easy way.
#pragma once

#include "products/flatoval/VFlatOvalSBend.h"

class VFlatOvalSEasyBend : public VFlatOvalSBend {
  MV_DECLARE_CLASS(VFlatOvalSEasyBend)

  VFlatOvalSEasyBend() = default;
};
