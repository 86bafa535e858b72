// A flat-oval expanding tap.
#pragma once

#include "products/flatoval/VFlatOvalSaddle.h"

class VFlatOvalExpTap : public VFlatOvalSaddle {
  MV_DECLARE_CLASS(VFlatOvalExpTap)

  VFlatOvalExpTap() = default;
};
