// A grille with a plenum box connected at the top to a circular duct.
#pragma once

#include "products/terminal/VTerminalCombination.h"

class VGrillCircBoxTop : public VTerminalCombination {
  MV_DECLARE_CLASS(VGrillCircBoxTop)

  VGrillCircBoxTop() = default;
};
