// A rectangular low-impulse terminal.
#pragma once

#include "products/terminal/VTerminal.h"

class VLowImpulsRect : public VTerminal {
  MV_DECLARE_CLASS(VLowImpulsRect)

  VLowImpulsRect() = default;
};
