// A circular diffuser with a plenum box on a circular duct.
#pragma once

#include "products/terminal/VTerminalCombination.h"

class VCircDiffusorCircBox : public VTerminalCombination {
  MV_DECLARE_CLASS(VCircDiffusorCircBox)

  VCircDiffusorCircBox() = default;
};
