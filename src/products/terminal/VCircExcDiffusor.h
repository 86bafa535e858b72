// An eccentric circular diffuser; never registered at start-up.
#pragma once

#include "products/terminal/VTerminal.h"

class VCircExcDiffusor : public VTerminal {
  MV_DECLARE_CLASS(VCircExcDiffusor)

  VCircExcDiffusor() = default;
};
