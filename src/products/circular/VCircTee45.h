// A circular tee with a branch at 45 degrees.
//
// Its measures are its named parameters and, in this order after the product part, the
// fields of its record: diameter1, diameter3, length, length2.
#pragma once

#include <array>

#include "joint/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class VCircTee45 : public VProduct {
  MV_DECLARE_CLASS(VCircTee45)

  VCircTee45() = default;

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;

  MvCircDim diameter1;   // main run (joints 0 and 2)
  MvCircDim diameter3;   // branch (joint 1)
  double length = 0.0;   // main run, mm
  double length2 = 0.0;  // start of the branch axis to the branch joint, mm

 protected:
  void Exchange(ExchangeMap* map) override;

 private:
  // The measures in record order, pointing into this product.
  std::array<MvCircField, 4> Fields();
};
