// A rectangular radius tee with a sharp corner.
#pragma once

#include "products/rectangular/VRectRadiusTee.h"

class VRectSharpRadiusTee : public VRectRadiusTee {
  MV_DECLARE_CLASS(VRectSharpRadiusTee)

  VRectSharpRadiusTee() = default;
};
