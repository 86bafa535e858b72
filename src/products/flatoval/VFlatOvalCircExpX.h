// A flat-oval cross with expanded circular branches: longer run collars and longer
// branches.
#pragma once

#include "products/flatoval/VFlatOvalCircX.h"

class VFlatOvalCircExpX : public VFlatOvalCircX {
  MV_DECLARE_CLASS(VFlatOvalCircExpX)

  VFlatOvalCircExpX() = default;
  // The plain cross's value constructor (note the order): no defaults are applied.
  using VFlatOvalCircX::VFlatOvalCircX;

  // The plain cross's rules, then length1 = diameter3 + two expanded collars, length2 =
  // width1 / 2 + the circular boot branch length, length3 = length4 = length1.
  void SetDefaultData() override;
};
