// A flat-oval connector: joins two female ends, so both its ends are male. A section, a
// length and a thickness; by name its length and thickness always take the proportions'
// connector values.
//
// Named parameters "height", "width", "length", "thickness"; the record after the
// product part is the section item, the length and the thickness.
#pragma once

#include "products/flatoval/VFlatOvalCoupling.h"

class VFlatOvalConnector : public VFlatOvalCoupling {
  MV_DECLARE_CLASS(VFlatOvalConnector)

  VFlatOvalConnector();
  // Note the order. Places the joints; no defaults are applied.
  VFlatOvalConnector(double height, double width, double length, double thickness);

  // The lining allowance cleared, the proportions' connector length and thickness.
  void SetDefaultData() override;

 protected:
  // Two new male ends (the product owns them), the series "FlatOval".
  void Initialize() override;
};
