// The base of the terminals combined with a plenum box.
#pragma once

#include "products/terminal/VTerminal.h"

class VTerminalCombination : public VTerminal {
  MV_DECLARE_CLASS(VTerminalCombination)

  VTerminalCombination() = default;
};
