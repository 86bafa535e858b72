// A rectangular branch.
#pragma once

#include "product/VProduct.h"

class VRectBranch : public VProduct {
  MV_DECLARE_CLASS(VRectBranch)

  VRectBranch() = default;
};
