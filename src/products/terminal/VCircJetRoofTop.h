// A circular jet roof hood.
#pragma once

#include "products/terminal/VTerminal.h"

class VCircJetRoofTop : public VTerminal {
  MV_DECLARE_CLASS(VCircJetRoofTop)

  VCircJetRoofTop() = default;
};
