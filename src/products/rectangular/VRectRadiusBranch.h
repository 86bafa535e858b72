// A rectangular branch with a radiused branch.
#pragma once

#include "products/rectangular/VRectBranch.h"

class VRectRadiusBranch : public VRectBranch {
  MV_DECLARE_CLASS(VRectRadiusBranch)

  VRectRadiusBranch() = default;
};
