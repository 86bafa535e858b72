// A circular nozzle tube.
#pragma once

#include "products/terminal/VTerminal.h"

class VCircNozzleTube : public VTerminal {
  MV_DECLARE_CLASS(VCircNozzleTube)

  VCircNozzleTube() = default;
};
