// The older 45-degree circular cross: a VCircTee45 whose second branch (joint 3,
// diameter4) is mirrored to the -y side. Read from a drawing it becomes a VCircXTee
// (the legacy conversion).
//
// Its measures are its named parameters and, in this order after the product part, the
// fields of its record: diameter1, diameter3, diameter4, length, length2.
#pragma once

#include <array>
#include <vector>

#include "products/circular/MvCirc45BranchPiece.h"
#include "products/circular/MvCircField.h"

class VCircXTee45 : public MvCirc45BranchPiece {
  MV_DECLARE_CLASS(VCircXTee45)

  VCircXTee45();
  // Sets the measures and places the joints; no defaults.
  VCircXTee45(double diameter1, double diameter3, double diameter4, double length, double length2);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  using VProduct::GetParams;
  // [diameter1, length, diameter3, diameter4, length2]
  void GetParams(std::vector<double>& params) override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;

  MvCircDim diameter4;  // second branch (joint 3)

 protected:
  void Exchange(ExchangeMap* map) override;
  void Initialize() override;

 private:
  // The measures in record order, pointing into this product.
  std::array<MvCircField, 5> Fields();
};
