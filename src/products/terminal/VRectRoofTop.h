// A rectangular roof hood.
#pragma once

#include "products/terminal/VTerminal.h"

class VRectRoofTop : public VTerminal {
  MV_DECLARE_CLASS(VRectRoofTop)

  VRectRoofTop() = default;
};
