// The radius tee with a sharp inner corner: the radius tee's data, joints, record,
// parameters, rules and names under a class of its own, which the body builder draws
// without the inner curve.
#pragma once

#include "products/rectangular/VRectRadiusTee.h"

class VRectSharpRadiusTee : public VRectRadiusTee {
  MV_DECLARE_CLASS(VRectSharpRadiusTee)

  VRectSharpRadiusTee() = default;
};
