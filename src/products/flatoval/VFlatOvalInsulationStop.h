// The end mark of the insulation on a flat-oval duct.
#pragma once

#include "product/VProduct.h"

class VFlatOvalInsulationStop : public VProduct {
  MV_DECLARE_CLASS(VFlatOvalInsulationStop)

  VFlatOvalInsulationStop() = default;
};
