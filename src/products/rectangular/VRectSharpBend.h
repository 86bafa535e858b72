// A rectangular bend with a sharp inner corner.
#pragma once

#include "products/rectangular/VRectBend.h"

class VRectSharpBend : public VRectBend {
  MV_DECLARE_CLASS(VRectSharpBend)

  VRectSharpBend() = default;
};
