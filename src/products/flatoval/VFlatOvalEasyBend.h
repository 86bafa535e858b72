// A flat-oval bend about the section's long axis (easy way).
#pragma once

#include "products/flatoval/VFlatOvalBend.h"

class VFlatOvalEasyBend : public VFlatOvalBend {
  MV_DECLARE_CLASS(VFlatOvalEasyBend)

  VFlatOvalEasyBend() = default;
};
