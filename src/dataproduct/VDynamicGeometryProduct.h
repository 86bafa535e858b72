// A product whose geometry comes from the dynamic geometry catalogue.
#pragma once

#include "products/equipment/VEquipment.h"

class VDynamicGeometryProduct : public VEquipment {
  MV_DECLARE_CLASS(VDynamicGeometryProduct)

  VDynamicGeometryProduct() = default;
};
