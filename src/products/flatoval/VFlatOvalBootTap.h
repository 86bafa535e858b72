// A flat-oval boot tap.
#pragma once

#include "products/flatoval/VFlatOvalSaddle.h"

class VFlatOvalBootTap : public VFlatOvalSaddle {
  MV_DECLARE_CLASS(VFlatOvalBootTap)

  VFlatOvalBootTap() = default;
};
