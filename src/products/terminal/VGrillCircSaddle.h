// A grille on a saddle onto a circular duct.
#pragma once

#include "products/terminal/VTerminal.h"

class VGrillCircSaddle : public VTerminal {
  MV_DECLARE_CLASS(VGrillCircSaddle)

  VGrillCircSaddle() = default;
};
