// A rectangular diffuser with a plenum box on a circular duct.
#pragma once

#include "products/terminal/VTerminalCombination.h"

class VRectDiffusorCircBox : public VTerminalCombination {
  MV_DECLARE_CLASS(VRectDiffusorCircBox)

  VRectDiffusorCircBox() = default;
};
