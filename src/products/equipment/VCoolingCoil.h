// A cooling coil.
#pragma once

#include "products/equipment/VCoil.h"

// Adds nothing to VCoil but its own class identity and a default constructor.
class VCoolingCoil : public VCoil {
  MV_DECLARE_CLASS(VCoolingCoil)

  VCoolingCoil() = default;
};
