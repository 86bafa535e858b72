// A circular straight duct with a measuring point: a straight duct in every way but its
// class name (its own registry entry and product-code patterns).
#pragma once

#include "products/circular/VCircStraight.h"

class VCircMeasureStraight : public VCircStraight {
  MV_DECLARE_CLASS(VCircMeasureStraight)

  VCircMeasureStraight() = default;
  VCircMeasureStraight(double diameter, double length) : VCircStraight(diameter, length) {}
};
