// A flat-oval cross with expanded branches: longer run collars and longer branches.
#pragma once

#include "products/flatoval/VFlatOvalX.h"

class VFlatOvalExpX : public VFlatOvalX {
  MV_DECLARE_CLASS(VFlatOvalExpX)

  VFlatOvalExpX() = default;
  // The plain cross's value constructor (note the order): no defaults are applied.
  using VFlatOvalX::VFlatOvalX;

  // The plain cross's rules, then length1 = width3 + two expanded collars, length2 =
  // width1 / 2 + the boot branch length, length3 = length4 = length1.
  void SetDefaultData() override;
};
