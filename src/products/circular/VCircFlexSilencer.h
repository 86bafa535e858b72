// A flexible circular silencer; a flexible duct in C++, registered directly below VProduct.
#pragma once

#include "products/circular/VCircFlex.h"

class VCircFlexSilencer : public VCircFlex {
  MV_DECLARE_CLASS(VCircFlexSilencer)

  VCircFlexSilencer() = default;
  // Builds the flexible duct of that diameter and places its joints once more.
  explicit VCircFlexSilencer(double diameter) : VCircFlex(diameter) { UpdateJointStructure(); }
};
