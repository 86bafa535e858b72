// The base of the generic products that take no connections (flow meters, pressure
// regulators, regulators): no joints and no geometry of their own. Reading drops
// whatever joints the record held.
#pragma once

#include "product/VProduct.h"

class VGenericUnconnectableProduct : public VProduct {
  MV_DECLARE_CLASS(VGenericUnconnectableProduct)

  VGenericUnconnectableProduct() = default;

  // The product record, then every joint deleted.
  void InFields(MvFiler* filer) override;
  double GetLocalHeight(HeightLocation) override { return 0.0; }
  using VProduct::GetParams;
  // Empties the list: no parameters.
  void GetParams(std::vector<double>& params) override { params.clear(); }
  void UpdateJointStructure() override {}
  void Initialize() override {}
};
