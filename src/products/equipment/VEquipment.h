// The base of the equipment products.
#pragma once

#include "product/VProduct.h"

class VEquipment : public VProduct {
  MV_DECLARE_CLASS(VEquipment)

  VEquipment() = default;
};
