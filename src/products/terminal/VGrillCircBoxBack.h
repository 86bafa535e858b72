// A grille with a plenum box connected at the back to a circular duct.
#pragma once

#include "products/terminal/VTerminalCombination.h"

class VGrillCircBoxBack : public VTerminalCombination {
  MV_DECLARE_CLASS(VGrillCircBoxBack)

  VGrillCircBoxBack() = default;
};
