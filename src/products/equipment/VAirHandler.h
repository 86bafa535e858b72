// An air-handling unit.
#pragma once

#include "products/equipment/VEquipment.h"

class VAirHandler : public VEquipment {
  MV_DECLARE_CLASS(VAirHandler)

  VAirHandler() = default;
};
