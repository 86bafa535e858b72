// A flat-oval tee with an expanded branch whose run ends at joint 2 in a smaller
// flat-oval section.
#pragma once

#include "products/flatoval/VFlatOvalExpTee.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalReducerExpTee : public VFlatOvalReducerForm<VFlatOvalExpTee> {
  MV_DECLARE_CLASS(VFlatOvalReducerExpTee)

  VFlatOvalReducerExpTee() = default;
  // Note the order; a square branch, length4 0. Places the joints; no defaults are applied.
  VFlatOvalReducerExpTee(double height1, double width1, double height2, double width2, double height3, double width3,
                         double length1, double length2, double length3, bool teeFlag, double bootAngle);
};
