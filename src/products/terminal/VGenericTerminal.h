// A generic air terminal.
#pragma once

#include "product/VFlowControler.h"

class VGenericTerminal : public VFlowControler {
  MV_DECLARE_CLASS(VGenericTerminal)

  VGenericTerminal() = default;
};
