// A rectangular side diffuser on a circular duct.
#pragma once

#include "products/terminal/VTerminal.h"

class VRectDiffusorCircSide : public VTerminal {
  MV_DECLARE_CLASS(VRectDiffusorCircSide)

  VRectDiffusorCircSide() = default;
};
