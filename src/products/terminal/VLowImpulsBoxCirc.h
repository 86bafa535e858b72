// A box low-impulse terminal on a circular duct.
#pragma once

#include "products/terminal/VTerminal.h"

class VLowImpulsBoxCirc : public VTerminal {
  MV_DECLARE_CLASS(VLowImpulsBoxCirc)

  VLowImpulsBoxCirc() = default;
};
