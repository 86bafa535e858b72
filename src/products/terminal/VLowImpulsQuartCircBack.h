// A quarter-round low-impulse terminal connected at the back.
#pragma once

#include "products/terminal/VTerminal.h"

class VLowImpulsQuartCircBack : public VTerminal {
  MV_DECLARE_CLASS(VLowImpulsQuartCircBack)

  VLowImpulsQuartCircBack() = default;
};
