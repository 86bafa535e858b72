// A half-round low-impulse terminal connected at the top.
#pragma once

#include "products/terminal/VTerminal.h"

class VLowImpulsHalfCircTop : public VTerminal {
  MV_DECLARE_CLASS(VLowImpulsHalfCircTop)

  VLowImpulsHalfCircTop() = default;
};
