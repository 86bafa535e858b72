// A flat-oval fitting connector: joins two male ends, so both its ends are female. A
// section, a length and a thickness; by name its length takes 115.125 mm (140 mm in
// "IT") in the user's measure unit and its thickness the proportions' connector value.
//
// Named parameters "height", "width", "length", "thickness"; the record after the
// product part is the section item, the length and the thickness.
#pragma once

#include "products/flatoval/VFlatOvalCoupling.h"

class VFlatOvalFittingConnector : public VFlatOvalCoupling {
  MV_DECLARE_CLASS(VFlatOvalFittingConnector)

  VFlatOvalFittingConnector();
  // Note the order. Places the joints; no defaults are applied.
  VFlatOvalFittingConnector(double height, double width, double length, double thickness);

  // The lining allowance cleared, the default length by country, the proportions'
  // connector thickness.
  void SetDefaultData() override;

 protected:
  // Two new female ends (the product owns them), the series "FlatOval".
  void Initialize() override;
};
