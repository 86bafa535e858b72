// A flat-oval boot tee whose run ends at joint 2 in a smaller flat-oval section. Its boot
// cannot be flipped: SetFlippedBoot leaves the offset as it is.
#pragma once

#include "products/flatoval/VFlatOvalBootTee.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalReducerBootTee : public VFlatOvalReducerForm<VFlatOvalBootTee> {
  MV_DECLARE_CLASS(VFlatOvalReducerBootTee)

  VFlatOvalReducerBootTee() = default;
  // Note the order; a square branch, length4 0. Places the joints; no defaults are applied.
  VFlatOvalReducerBootTee(double height1, double width1, double height2, double width2, double height3, double width3,
                          double length1, double length2, double length3, bool teeFlag, double bootAngle);

  // Leaves the boot offset as it is.
  void SetFlippedBoot(bool) override {}
};
