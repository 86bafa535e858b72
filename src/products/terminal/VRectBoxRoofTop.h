// A rectangular box roof hood.
#pragma once

#include "products/terminal/VRectRoofTop.h"

class VRectBoxRoofTop : public VRectRoofTop {
  MV_DECLARE_CLASS(VRectBoxRoofTop)

  VRectBoxRoofTop() = default;
};
