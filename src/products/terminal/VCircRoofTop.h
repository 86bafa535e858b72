// A circular roof hood.
#pragma once

#include "products/terminal/VTerminal.h"

class VCircRoofTop : public VTerminal {
  MV_DECLARE_CLASS(VCircRoofTop)

  VCircRoofTop() = default;
};
