// A circular duct piece with an inspection hatch.
#pragma once

#include "product/VProduct.h"

class VCircInspectionHatch : public VProduct {
  MV_DECLARE_CLASS(VCircInspectionHatch)

  VCircInspectionHatch() = default;
};
