// A circular net grille.
#pragma once

#include "products/terminal/VCircDiffusorCirc.h"

class VCircNetGrille : public VCircDiffusorCirc {
  MV_DECLARE_CLASS(VCircNetGrille)

  VCircNetGrille() = default;
};
