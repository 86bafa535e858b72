// A circular Y-branch.
#pragma once

#include "product/VProduct.h"

class VCircYBranch : public VProduct {
  MV_DECLARE_CLASS(VCircYBranch)

  VCircYBranch() = default;
};
