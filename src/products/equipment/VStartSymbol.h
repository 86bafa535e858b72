// The start symbol of a system.
#pragma once

#include "products/equipment/VEquipment.h"

class VStartSymbol : public VEquipment {
  MV_DECLARE_CLASS(VStartSymbol)

  VStartSymbol() = default;
};
