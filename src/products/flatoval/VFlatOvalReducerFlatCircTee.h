// A flat-oval tee with its circular branch on the flat side whose run ends at joint 2 in
// a smaller flat-oval section.
#pragma once

#include "products/flatoval/VFlatOvalFlatCircTee.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalReducerFlatCircTee : public VFlatOvalReducerForm<VFlatOvalFlatCircTee> {
  MV_DECLARE_CLASS(VFlatOvalReducerFlatCircTee)

  VFlatOvalReducerFlatCircTee() = default;
  // Note the order; a square branch, length4 0. Places the joints; no defaults are applied.
  VFlatOvalReducerFlatCircTee(double height1, double width1, double height2, double width2, double diameter,
                              double length1, double length2, double length3, bool teeFlag, double bootAngle);
};
