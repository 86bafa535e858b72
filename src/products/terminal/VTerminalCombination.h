// The base of the terminals combined with a plenum box.
#pragma once

#include "products/terminal/VTerminal.h"

class VTerminalCombination : public VTerminal {
  MV_DECLARE_CLASS(VTerminalCombination)

  VTerminalCombination() = default;

  // A turn of the box's shapes and grips about the local z axis, radians; set by the
  // diffuser box's rotation grip (body/MvDiffusorBoxGrip.h).
  double boxRotation = 0.0;
};
