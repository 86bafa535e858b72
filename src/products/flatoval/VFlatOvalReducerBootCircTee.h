// A flat-oval tee with a circular boot branch whose run ends at joint 2 in a smaller
// flat-oval section, no round one. Its boot cannot be flipped: SetFlippedBoot leaves the
// offset as it is.
#pragma once

#include "products/flatoval/VFlatOvalBootCircTee.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalReducerBootCircTee : public VFlatOvalReducerForm<VFlatOvalBootCircTee> {
  MV_DECLARE_CLASS(VFlatOvalReducerBootCircTee)

  VFlatOvalReducerBootCircTee() = default;
  // Note the order; a square branch, length4 0. Places the joints; no defaults are applied.
  VFlatOvalReducerBootCircTee(double height1, double width1, double height2, double width2, double diameter,
                              double length1, double length2, double length3, bool teeFlag, double bootAngle);

  // Leaves the boot offset as it is.
  void SetFlippedBoot(bool) override {}

 protected:
  bool ReducedEndMustBeFlatOval() const override { return true; }
};
