// A circular roof transition.
#pragma once

#include "product/VProduct.h"

class VCircRoofTransition : public VProduct {
  MV_DECLARE_CLASS(VCircRoofTransition)

  VCircRoofTransition() = default;
};
