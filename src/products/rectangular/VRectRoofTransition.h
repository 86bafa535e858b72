// A rectangular roof transition.
#pragma once

#include "product/VProduct.h"

class VRectRoofTransition : public VProduct {
  MV_DECLARE_CLASS(VRectRoofTransition)

  VRectRoofTransition() = default;
};
