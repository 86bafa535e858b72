// The older 45-degree circular tee: a main run of diameter1 (joints 0 and 2) and a
// branch (joint 1, diameter3) at 45 degrees, length2 along the branch axis from where
// it leaves the main axis, half the inlet diameter before the middle. Every joint is
// male. Read from a drawing it becomes a VCircTee (the legacy conversion).
//
// Its measures are its named parameters and, in this order after the product part, the
// fields of its record: diameter1, diameter3, length, length2.
#pragma once

#include <array>
#include <vector>

#include "products/circular/MvCirc45BranchPiece.h"
#include "products/circular/MvCircField.h"

class VCircTee45 : public MvCirc45BranchPiece {
  MV_DECLARE_CLASS(VCircTee45)

  VCircTee45();
  // Sets the measures and places the joints; no defaults.
  VCircTee45(double diameter1, double diameter3, double length, double length2);

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  using VProduct::GetParams;
  // [diameter1, length, diameter3, length2]
  void GetParams(std::vector<double>& params) override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;
  void UpdateJointStructure() override;

 protected:
  void Exchange(ExchangeMap* map) override;
  void Initialize() override;

 private:
  // The measures in record order, pointing into this product.
  std::array<MvCircField, 4> Fields();
};
