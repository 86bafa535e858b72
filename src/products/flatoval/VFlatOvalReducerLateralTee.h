// A flat-oval lateral tee whose run ends at joint 2 in a smaller flat-oval section. Its
// name prints the branch height first.
#pragma once

#include "products/flatoval/VFlatOvalLateralTee.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalReducerLateralTee : public VFlatOvalReducerForm<VFlatOvalLateralTee> {
  MV_DECLARE_CLASS(VFlatOvalReducerLateralTee)

  VFlatOvalReducerLateralTee() = default;
  // Note the order; angles in radians, length4 0. Places the joints; no defaults are applied.
  VFlatOvalReducerLateralTee(double height1, double width1, double height2, double width2, double height3,
                             double width3, double length1, double length2, double length3, double angle, bool teeFlag,
                             double bootAngle);

 protected:
  bool BranchHeightFirst() const override { return true; }
};
