// The base of the air terminals.
#pragma once

#include "product/VFlowControler.h"

class VTerminal : public VFlowControler {
  MV_DECLARE_CLASS(VTerminal)

  VTerminal() = default;
};
