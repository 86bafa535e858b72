// A flexible connection between rectangular ducts.
#pragma once

#include "products/rectangular/VRectSideProduct.h"

class VRectDuctFlexConnection : public VRectSideProduct {
  MV_DECLARE_CLASS(VRectDuctFlexConnection)

  VRectDuctFlexConnection() = default;
};
