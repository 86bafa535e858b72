// A rectangular diffuser on a circular duct.
#pragma once

#include "products/terminal/VTerminal.h"

class VRectDiffusorCirc : public VTerminal {
  MV_DECLARE_CLASS(VRectDiffusorCirc)

  VRectDiffusorCirc() = default;
};
