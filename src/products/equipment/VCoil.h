// The base of the heating and cooling coils.
#pragma once

#include "product/VProduct.h"
#include "products/equipment/MvCalcValues.h"

class VCoil : public VProduct {
  MV_DECLARE_CLASS(VCoil)

  VCoil() = default;

  // Not part of the coil's record yet: a copy made through the record starts from 0.
  MvCalcValues calcValues{};
};
