// A flexible circular duct laid out along several segments.
#pragma once

#include "products/circular/VMultiSegmentProduct.h"

class VCircFlex2 : public VMultiSegmentProduct {
  MV_DECLARE_CLASS(VCircFlex2)

  VCircFlex2() = default;
};
