// The end mark of the insulation on a circular duct.
#pragma once

#include "product/VProduct.h"

class VCircInsulationStop : public VProduct {
  MV_DECLARE_CLASS(VCircInsulationStop)

  VCircInsulationStop() = default;
};
