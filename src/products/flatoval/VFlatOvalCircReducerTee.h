// A flat-oval tee with a circular branch whose run ends at joint 2 in a smaller
// flat-oval section, no round one.
#pragma once

#include "products/flatoval/VFlatOvalCircTee.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalCircReducerTee : public VFlatOvalReducerForm<VFlatOvalCircTee> {
  MV_DECLARE_CLASS(VFlatOvalCircReducerTee)

  VFlatOvalCircReducerTee() = default;
  // Note the order; a square branch, length4 0. Places the joints; no defaults are applied.
  VFlatOvalCircReducerTee(double height1, double width1, double height2, double width2, double diameter, double length1,
                          double length2, double length3, bool teeFlag, double bootAngle);

 protected:
  bool ReducedEndMustBeFlatOval() const override { return true; }
};
