// A heating coil.
#pragma once

#include "products/equipment/VCoil.h"

class VHeatingCoil : public VCoil {
  MV_DECLARE_CLASS(VHeatingCoil)

  VHeatingCoil() = default;
};
