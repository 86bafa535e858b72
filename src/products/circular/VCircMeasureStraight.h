// A circular straight duct with a measuring point.
#pragma once

#include "products/circular/VCircStraight.h"

class VCircMeasureStraight : public VCircStraight {
  MV_DECLARE_CLASS(VCircMeasureStraight)

  VCircMeasureStraight() = default;
};
