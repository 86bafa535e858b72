// A flat-oval cross with radiused circular branches.
#pragma once

#include "products/flatoval/VFlatOvalCircX.h"

class VFlatOvalRadiussedCircX : public VFlatOvalCircX {
  MV_DECLARE_CLASS(VFlatOvalRadiussedCircX)

  VFlatOvalRadiussedCircX() = default;
};
