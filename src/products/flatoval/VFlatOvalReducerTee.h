// A flat-oval tee whose run ends at joint 2 in a smaller flat-oval section.
#pragma once

#include "products/flatoval/VFlatOvalTee.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalReducerTee : public VFlatOvalReducerForm<VFlatOvalTee> {
  MV_DECLARE_CLASS(VFlatOvalReducerTee)

  VFlatOvalReducerTee() = default;
  // Note the order; a square branch, length4 0. Places the joints; no defaults are applied.
  VFlatOvalReducerTee(double height1, double width1, double height2, double width2, double height3, double width3,
                      double length1, double length2, double length3, bool teeFlag, double bootAngle);
};
