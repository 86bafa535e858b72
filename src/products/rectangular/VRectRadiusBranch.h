// A rectangular branch whose widening is radiused: a branch in every value, record and
// joint; only its body differs.
#pragma once

#include "products/rectangular/VRectBranch.h"

class VRectRadiusBranch : public VRectBranch {
  MV_DECLARE_CLASS(VRectRadiusBranch)

  VRectRadiusBranch() = default;
};
