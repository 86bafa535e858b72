// A rectangular duct piece with an inspection hatch.
#pragma once

#include "product/VProduct.h"

class VRectInspectionHatch : public VProduct {
  MV_DECLARE_CLASS(VRectInspectionHatch)

  VRectInspectionHatch() = default;
};
