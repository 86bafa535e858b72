// A flat-oval tee with a radiussed circular branch: a shorter branch, a run 2 longer, and
// upper limits of the run's height and the branch's diameter.
#pragma once

#include "products/flatoval/VFlatOvalCircTee.h"

class VFlatOvalRadiussedCircTee : public VFlatOvalCircTee {
  MV_DECLARE_CLASS(VFlatOvalRadiussedCircTee)

  VFlatOvalRadiussedCircTee() = default;
  // Note the order; a square branch. Places the joints; no defaults are applied.
  VFlatOvalRadiussedCircTee(double height1, double width1, double diameter, double length1, double length2,
                            double length3, bool teeFlag, double bootAngle);

  // The square-branch rule, then length1 = diameter + two run collars + 2, length2 =
  // width1 / 2 + the radiussed branch length, length3 = diameter. The lining allowance
  // stays.
  void SetDefaultData() override;
  // The plain circular tee's test, height1 at most radiussedTeeMaxRunSize and the
  // diameter at most radiussedTeeMaxBranchSize (each 0.01 more allowed).
  bool GeometryOK() override;
};
