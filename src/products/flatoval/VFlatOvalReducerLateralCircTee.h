// A flat-oval tee with a lateral circular branch whose run ends at joint 2 in a smaller
// flat-oval section.
#pragma once

#include "products/flatoval/VFlatOvalLateralCircTee.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalReducerLateralCircTee : public VFlatOvalReducerForm<VFlatOvalLateralCircTee> {
  MV_DECLARE_CLASS(VFlatOvalReducerLateralCircTee)

  VFlatOvalReducerLateralCircTee() = default;
  // Note the order; angles in radians, length4 0. Places the joints; no defaults are applied.
  VFlatOvalReducerLateralCircTee(double height1, double width1, double height2, double width2, double diameter,
                                 double length1, double length2, double length3, double angle, bool teeFlag,
                                 double bootAngle);
};
