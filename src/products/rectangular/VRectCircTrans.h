// A transition from a rectangular to a circular section.
#pragma once

#include "product/VProduct.h"

class VRectCircTrans : public VProduct {
  MV_DECLARE_CLASS(VRectCircTrans)

  VRectCircTrans() = default;
};
