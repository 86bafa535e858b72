// A flat-oval tee whose circular branch leaves the flat side of the run: joint 1 at (0,
// 0, length2) facing +z, whatever the angle holds.
#pragma once

#include "products/flatoval/VFlatOvalCircTee.h"

class VFlatOvalFlatCircTee : public VFlatOvalCircTee {
  MV_DECLARE_CLASS(VFlatOvalFlatCircTee)

  VFlatOvalFlatCircTee() = default;
  // Note the order; a square branch. Places the joints; no defaults are applied.
  VFlatOvalFlatCircTee(double height1, double width1, double diameter, double length1, double length2, double length3,
                       bool teeFlag, double bootAngle);

  // The square-branch rule, then length1 = diameter + two run collars, length2 = height1
  // / 2 + the branch length, length3 = diameter. The lining allowance stays.
  void SetDefaultData() override;

 protected:
  bool BranchOnFlatSide() const override { return true; }
};
