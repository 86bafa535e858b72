// A circular corner low-impulse terminal.
#pragma once

#include "products/terminal/VTerminal.h"

class VLowImpulsCornerCirc : public VTerminal {
  MV_DECLARE_CLASS(VLowImpulsCornerCirc)

  VLowImpulsCornerCirc() = default;
};
