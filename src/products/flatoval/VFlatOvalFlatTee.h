// A flat-oval tee whose branch leaves the flat side of the run: joint 1 at (0, 0,
// length2) facing +z, whatever the angle holds.
#pragma once

#include "products/flatoval/VFlatOvalTee.h"

class VFlatOvalFlatTee : public VFlatOvalTee {
  MV_DECLARE_CLASS(VFlatOvalFlatTee)

  VFlatOvalFlatTee() = default;
  // Note the order; a square branch. Places the joints; no defaults are applied.
  VFlatOvalFlatTee(double height1, double width1, double height3, double width3, double length1, double length2,
                   double length3, bool teeFlag, double bootAngle);

  // The square-branch rule, then length1 = height3 + two run collars, length2 = height1 /
  // 2 + the branch length, length3 = width3. The lining allowance stays.
  void SetDefaultData() override;

 protected:
  bool BranchOnFlatSide() const override { return true; }
};
