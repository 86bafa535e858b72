// The base of the flow points: places where air enters or leaves the system.
#pragma once

#include "products/terminal/VTerminal.h"

class VFlowPoint : public VTerminal {
  MV_DECLARE_CLASS(VFlowPoint)

  VFlowPoint() = default;
};
