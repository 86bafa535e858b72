// A circular cross with two branches at 45 degrees.
//
// Its measures are its named parameters and, in this order after the product part, the
// fields of its record: diameter1, diameter3, diameter4, length, length2.
#pragma once

#include <array>

#include "joint/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class VCircXTee45 : public VProduct {
  MV_DECLARE_CLASS(VCircXTee45)

  VCircXTee45() = default;

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;

  MvCircDim diameter1;   // main run (joints 0 and 2)
  MvCircDim diameter3;   // first branch (joint 1)
  MvCircDim diameter4;   // second branch (joint 3)
  double length = 0.0;   // main run, mm
  double length2 = 0.0;  // start of the branch axes to the branch joints, mm

 protected:
  void Exchange(ExchangeMap* map) override;

 private:
  // The measures in record order, pointing into this product.
  std::array<MvCircField, 5> Fields();
};
