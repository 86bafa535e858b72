// A flat-oval tee with an expanded circular branch whose run ends at joint 2 in a smaller
// flat-oval section.
#pragma once

#include "products/flatoval/VFlatOvalCircExpTee.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalReducerCircExpTee : public VFlatOvalReducerForm<VFlatOvalCircExpTee> {
  MV_DECLARE_CLASS(VFlatOvalReducerCircExpTee)

  VFlatOvalReducerCircExpTee() = default;
  // Note the order; a square branch, length4 0. Places the joints; no defaults are applied.
  VFlatOvalReducerCircExpTee(double height1, double width1, double height2, double width2, double diameter,
                             double length1, double length2, double length3, bool teeFlag, double bootAngle);
};
