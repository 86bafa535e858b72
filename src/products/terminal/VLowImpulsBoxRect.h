// A rectangular box low-impulse terminal.
#pragma once

#include "products/terminal/VTerminal.h"

class VLowImpulsBoxRect : public VTerminal {
  MV_DECLARE_CLASS(VLowImpulsBoxRect)

  VLowImpulsBoxRect() = default;
};
