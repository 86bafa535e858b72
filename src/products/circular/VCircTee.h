// A circular tee with a branch at right angles.
//
// Its measures are its named parameters and, in this order after the product part, the
// fields of its record: diameter1, diameter3, length, length3, bootAngle (from record
// version 6 on), diameter2, length4 and angle (from version 12 on). A record without
// the later measures gets them from SetDefaultData.
#pragma once

#include <array>

#include "joint/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class VCircTee : public VProduct {
  MV_DECLARE_CLASS(VCircTee)

  VCircTee() = default;

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;

  MvCircDim diameter1;     // main inlet (joint 0)
  MvCircDim diameter3;     // branch (joint 1)
  MvCircDim diameter2;     // main outlet (joint 2)
  double length = 0.0;     // main run, mm
  double length3 = 0.0;    // branch point to branch joint, mm
  double bootAngle = 0.0;  // boot of a boot tee, radians
  double length4 = 0.0;    // inlet end to branch point, mm
  double angle = 0.0;      // main axis to branch axis, radians

 protected:
  void Exchange(ExchangeMap* map) override;

 private:
  // The measures in record order, pointing into this product.
  std::array<MvCircField, 8> Fields();
};
