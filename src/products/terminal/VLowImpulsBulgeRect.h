// A rectangular bulging low-impulse terminal.
#pragma once

#include "products/terminal/VTerminal.h"

class VLowImpulsBulgeRect : public VTerminal {
  MV_DECLARE_CLASS(VLowImpulsBulgeRect)

  VLowImpulsBulgeRect() = default;
};
