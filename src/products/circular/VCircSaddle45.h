// A circular saddle tap at 45 degrees onto a circular duct.
//
// Its measures are its named parameters and, in this order after the product part, the
// fields of its record: diameter, diameter3, length3.
#pragma once

#include <array>

#include "joint/MvCircDim.h"
#include "product/VProduct.h"
#include "products/circular/MvCircField.h"

class VCircSaddle45 : public VProduct {
  MV_DECLARE_CLASS(VCircSaddle45)

  VCircSaddle45() = default;

  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;

  MvCircDim diameter;    // the duct it sits on
  MvCircDim diameter3;   // branch
  double length3 = 0.0;  // start of the branch axis to the branch joint, mm

 protected:
  void Exchange(ExchangeMap* map) override;

 private:
  // The measures in record order, pointing into this product.
  std::array<MvCircField, 3> Fields();
};
