// A simple circular air terminal.
#pragma once

#include "product/VProduct.h"

class VCircSimpleTerminal : public VProduct {
  MV_DECLARE_CLASS(VCircSimpleTerminal)

  VCircSimpleTerminal() = default;
};
