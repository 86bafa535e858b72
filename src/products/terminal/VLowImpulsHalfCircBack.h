// A half-round low-impulse terminal connected at the back.
#pragma once

#include "products/terminal/VTerminal.h"

class VLowImpulsHalfCircBack : public VTerminal {
  MV_DECLARE_CLASS(VLowImpulsHalfCircBack)

  VLowImpulsHalfCircBack() = default;
};
