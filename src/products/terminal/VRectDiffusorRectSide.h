// A rectangular side diffuser on a rectangular duct.
#pragma once

#include "products/terminal/VTerminal.h"

class VRectDiffusorRectSide : public VTerminal {
  MV_DECLARE_CLASS(VRectDiffusorRectSide)

  VRectDiffusorRectSide() = default;
};
