// The dovetail with sharp inner corners: the dovetail's data, joints, record,
// parameters, rules and names under a class of its own, which the body builder draws
// without the inner curves.
#pragma once

#include "products/rectangular/VRectDovetail.h"

class VRectSharpDovetail : public VRectDovetail {
  MV_DECLARE_CLASS(VRectSharpDovetail)

  VRectSharpDovetail() = default;
};
