// A quarter-round low-impulse terminal connected at the top.
#pragma once

#include "products/terminal/VTerminal.h"

class VLowImpulsQuartCircTop : public VTerminal {
  MV_DECLARE_CLASS(VLowImpulsQuartCircTop)

  VLowImpulsQuartCircTop() = default;
};
