// A flat-oval tee with its branch on the flat side whose run ends at joint 2 in a smaller
// flat-oval section. Its name prints the branch height first.
#pragma once

#include "products/flatoval/VFlatOvalFlatTee.h"
#include "products/flatoval/VFlatOvalTeeForms.h"

class VFlatOvalReducerFlatTee : public VFlatOvalReducerForm<VFlatOvalFlatTee> {
  MV_DECLARE_CLASS(VFlatOvalReducerFlatTee)

  VFlatOvalReducerFlatTee() = default;
  // Note the order; a square branch, length4 0. Places the joints; no defaults are applied.
  VFlatOvalReducerFlatTee(double height1, double width1, double height2, double width2, double height3, double width3,
                          double length1, double length2, double length3, bool teeFlag, double bootAngle);

 protected:
  bool BranchHeightFirst() const override { return true; }
};
