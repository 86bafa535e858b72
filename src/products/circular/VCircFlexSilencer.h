// A flexible circular silencer; a flexible duct in C++, registered directly below VProduct.
#pragma once

#include "products/circular/VCircFlex.h"

class VCircFlexSilencer : public VCircFlex {
  MV_DECLARE_CLASS(VCircFlexSilencer)

  VCircFlexSilencer() = default;
};
