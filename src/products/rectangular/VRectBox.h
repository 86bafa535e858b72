// A rectangular box.
#pragma once

#include "products/rectangular/VRectSideProduct.h"

class VRectBox : public VRectSideProduct {
  MV_DECLARE_CLASS(VRectBox)

  VRectBox() = default;
};
