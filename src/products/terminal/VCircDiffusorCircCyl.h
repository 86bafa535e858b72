// A cylindrical diffuser on a circular duct.
#pragma once

#include "products/terminal/VTerminal.h"

class VCircDiffusorCircCyl : public VTerminal {
  MV_DECLARE_CLASS(VCircDiffusorCircCyl)

  VCircDiffusorCircCyl() = default;
};
