// A circular diffuser on a circular duct.
#pragma once

#include "products/terminal/VTerminal.h"

class VCircDiffusorCirc : public VTerminal {
  MV_DECLARE_CLASS(VCircDiffusorCirc)

  VCircDiffusorCirc() = default;
};
