// An angled rectangular box roof hood.
#pragma once

#include "products/terminal/VRectRoofTop.h"

class VRectBoxAngledRoofTop : public VRectRoofTop {
  MV_DECLARE_CLASS(VRectBoxAngledRoofTop)

  VRectBoxAngledRoofTop() = default;
};
