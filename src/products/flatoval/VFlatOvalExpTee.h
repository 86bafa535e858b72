// A flat-oval tee with an expanded branch: longer run collars and a longer branch.
#pragma once

#include "products/flatoval/VFlatOvalTee.h"

class VFlatOvalExpTee : public VFlatOvalTee {
  MV_DECLARE_CLASS(VFlatOvalExpTee)

  VFlatOvalExpTee() = default;
  // Note the order; a square branch. Places the joints; no defaults are applied.
  VFlatOvalExpTee(double height1, double width1, double height3, double width3, double length1, double length2,
                  double length3, bool teeFlag, double bootAngle);

  // The square-branch rule, then length1 = width3 + two expanded collars, length2 =
  // width1 / 2 + the boot branch length, length3 = length1. The lining allowance stays.
  void SetDefaultData() override;
};
