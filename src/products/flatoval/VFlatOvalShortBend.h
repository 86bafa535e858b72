// A short-radius flat-oval bend: its centre line turns on a radius of the width itself
// in place of 1.5 times it.
#pragma once

#include "products/flatoval/VFlatOvalBend.h"

class VFlatOvalShortBend : public VFlatOvalBend {
  MV_DECLARE_CLASS(VFlatOvalShortBend)

  VFlatOvalShortBend() = default;
  // Note the order; the angle in radians. The length by the short rule on the width.
  VFlatOvalShortBend(double height, double width, double angle);

  // size · tan(angle/2).
  static double CalcLength(double size, double angle);

 protected:
  double RuleLength() const override { return CalcLength(TurnSize(), angle); }
};
