// A short transition from a rectangular to a circular section.
#pragma once

#include "product/VProduct.h"

class VRectCircShortTrans : public VProduct {
  MV_DECLARE_CLASS(VRectCircShortTrans)

  VRectCircShortTrans() = default;
};
