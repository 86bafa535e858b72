// A flat-oval cross whose branches leave the flat sides of the run: joint 1 at (0, 0,
// length2) facing +z, joint 3 at (0, 0, -length2) facing -z.
#pragma once

#include "products/flatoval/VFlatOvalX.h"

class VFlatOvalFlatX : public VFlatOvalX {
  MV_DECLARE_CLASS(VFlatOvalFlatX)

  VFlatOvalFlatX() = default;
  // Note the order. Places the joints; no defaults are applied.
  VFlatOvalFlatX(double width1, double height1, double width3, double height3, double width4, double height4,
                 double length1, double length2, double length3, double length4);

  // The plain cross's rules, then length1 = height3 + two run collars, length2 = height1
  // / 2 + the branch length.
  void SetDefaultData() override;

 protected:
  bool BranchesOnFlatSides() const override { return true; }
};
