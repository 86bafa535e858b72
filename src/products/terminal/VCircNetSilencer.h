// A circular net silencer at a terminal.
#pragma once

#include "products/terminal/VTerminal.h"

class VCircNetSilencer : public VTerminal {
  MV_DECLARE_CLASS(VCircNetSilencer)

  VCircNetSilencer() = default;
};
