// A multi-segment flexible circular duct that changes diameter.
#pragma once

#include "products/circular/VCircFlex2.h"

class VCircFlexReducer : public VCircFlex2 {
  MV_DECLARE_CLASS(VCircFlexReducer)

  VCircFlexReducer() = default;
};
