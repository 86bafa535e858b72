// A circular saddle tap at right angles onto a circular duct.
//
// Its measures are its named parameters and, in this order after the product part, the
// fields of its record: diameter, diameter3, length3, radius, bootAngle (from record
// version 6 on), length, length4 and angle (from version 12 on). A record without the
// later measures gets them from SetDefaultData.
#pragma once

#include <array>

#include "joint/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class VCircSaddle : public VProduct {
  MV_DECLARE_CLASS(VCircSaddle)

  VCircSaddle() = default;

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;

  MvCircDim diameter;      // the duct it sits on
  MvCircDim diameter3;     // branch
  double length3 = 0.0;    // branch point to branch joint, mm
  double radius = 0.0;     // filed and published only, mm
  double bootAngle = 0.0;  // boot, radians
  double length = 0.0;     // along the duct, mm
  double length4 = 0.0;    // start of the saddle to branch point, mm
  double angle = 0.0;      // duct axis to branch axis, radians

 protected:
  void Exchange(ExchangeMap* map) override;

 private:
  // The measures in record order, pointing into this product.
  std::array<MvCircField, 8> Fields();
};
