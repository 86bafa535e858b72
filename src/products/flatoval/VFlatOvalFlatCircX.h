// A flat-oval cross whose circular branches leave the flat sides of the run: joint 1 at
// (0, 0, length2) facing +z, joint 3 at (0, 0, -length2) facing -z.
#pragma once

#include "products/flatoval/VFlatOvalCircX.h"

class VFlatOvalFlatCircX : public VFlatOvalCircX {
  MV_DECLARE_CLASS(VFlatOvalFlatCircX)

  VFlatOvalFlatCircX() = default;
  // Note the order. Places the joints; no defaults are applied.
  VFlatOvalFlatCircX(double width1, double height1, double diameter3, double diameter4, double length1, double length2,
                     double length3, double length4);

  // The plain cross's rules, then length1 = diameter3 + two run collars, length2 =
  // height1 / 2 + the branch length.
  void SetDefaultData() override;

 protected:
  bool BranchesOnFlatSides() const override { return true; }
};
