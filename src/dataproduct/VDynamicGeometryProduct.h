// A product whose geometry comes from the dynamic geometry catalogue.
#pragma once

#include <string>

#include "products/equipment/VEquipment.h"

class VDynamicGeometryProduct : public VEquipment {
  MV_DECLARE_CLASS(VDynamicGeometryProduct)

  VDynamicGeometryProduct() = default;

  // The product type tag of its definition's shape; empty without a definition, and no
  // product holds one yet.
  std::string GetProductTypeTag() const { return std::string(); }
};
