// A grille with a plenum box connected at the side to a circular duct.
#pragma once

#include "products/terminal/VTerminalCombination.h"

class VGrillCircBoxSide : public VTerminalCombination {
  MV_DECLARE_CLASS(VGrillCircBoxSide)

  VGrillCircBoxSide() = default;
};
