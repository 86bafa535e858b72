// A rectangular dovetail with sharp corners.
#pragma once

#include "products/rectangular/VRectDovetail.h"

class VRectSharpDovetail : public VRectDovetail {
  MV_DECLARE_CLASS(VRectSharpDovetail)

  VRectSharpDovetail() = default;
};
