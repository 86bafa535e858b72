// A rectangular grille.
#pragma once

#include "products/terminal/VTerminal.h"

class VGrillRect : public VTerminal {
  MV_DECLARE_CLASS(VGrillRect)

  VGrillRect() = default;
};
