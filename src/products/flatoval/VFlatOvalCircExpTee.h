// A flat-oval tee with an expanded circular branch: longer run collars and a longer
// branch. Its size test asks only for positive sizes: no lining, no branch against the
// run, a round run allowed.
#pragma once

#include "products/flatoval/VFlatOvalCircTee.h"

class VFlatOvalCircExpTee : public VFlatOvalCircTee {
  MV_DECLARE_CLASS(VFlatOvalCircExpTee)

  VFlatOvalCircExpTee() = default;
  // Note the order; a square branch. Places the joints; no defaults are applied.
  VFlatOvalCircExpTee(double height1, double width1, double diameter, double length1, double length2, double length3,
                      bool teeFlag, double bootAngle);

  // The square-branch rule, then length1 = diameter + two expanded collars, length2 =
  // width1 / 2 + the circular boot branch length, length3 = length1. The lining
  // allowance stays.
  void SetDefaultData() override;
  // width1, height1 and the diameter above 0.
  bool GeometryOK() override;
};
