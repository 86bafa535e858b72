// A flat-oval cross with radiussed circular branches: shorter branches, a run 2 longer,
// and upper limits of the run's height and the branches' diameters.
#pragma once

#include "products/flatoval/VFlatOvalCircX.h"

class VFlatOvalRadiussedCircX : public VFlatOvalCircX {
  MV_DECLARE_CLASS(VFlatOvalRadiussedCircX)

  VFlatOvalRadiussedCircX() = default;
  // The plain cross's value constructor (note the order): no defaults are applied.
  using VFlatOvalCircX::VFlatOvalCircX;

  // The plain cross's rules, then length1 = diameter3 + two run collars + 2, length2 =
  // width1 / 2 + the radiussed branch length.
  void SetDefaultData() override;
  // The plain cross's test, height1 at most radiussedTeeMaxRunSize and both diameters at
  // most radiussedTeeMaxBranchSize (each 0.01 more allowed).
  bool GeometryOK() override;
};
