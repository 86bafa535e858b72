// A rectangular Y-branch.
#pragma once

#include "product/VProduct.h"

class VRectYBranch : public VProduct {
  MV_DECLARE_CLASS(VRectYBranch)

  VRectYBranch() = default;
};
