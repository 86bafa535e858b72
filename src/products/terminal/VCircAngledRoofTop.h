// An angled circular roof hood.
#pragma once

#include "products/terminal/VTerminal.h"

class VCircAngledRoofTop : public VTerminal {
  MV_DECLARE_CLASS(VCircAngledRoofTop)

  VCircAngledRoofTop() = default;
};
