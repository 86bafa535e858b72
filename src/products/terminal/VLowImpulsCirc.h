// A circular low-impulse terminal.
#pragma once

#include "products/terminal/VTerminal.h"

class VLowImpulsCirc : public VTerminal {
  MV_DECLARE_CLASS(VLowImpulsCirc)

  VLowImpulsCirc() = default;
};
