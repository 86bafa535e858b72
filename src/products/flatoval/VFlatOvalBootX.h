// A flat-oval boot cross.
#pragma once

#include "products/flatoval/VFlatOvalX.h"

class VFlatOvalBootX : public VFlatOvalX {
  MV_DECLARE_CLASS(VFlatOvalBootX)

  VFlatOvalBootX() = default;
};
