// A flat-oval bullhead tee with circular run ends: a male flat-oval branch
// (height1, width1) and male circular run ends, diameter2 at run end 0 and diameter3 at
// y along +x, shifted across the run by half the diameter difference. A run may be
// taken through it only when both run ends are of one diameter.
//
// Named parameters: the bullhead tee's, then "diameter2", "diameter3", "y"; the record
// is the bullhead tee's followed by those three reals. Its SetDefaultData leaves the
// lining allowance as a record gave it.
#pragma once

#include <string>
#include <vector>

#include "products/flatoval/VFlatOvalBullheadTee.h"

class VFlatOvalBullheadCircTee : public VFlatOvalBullheadTee {
  MV_DECLARE_CLASS(VFlatOvalBullheadCircTee)

  // Unplaced circular, flat-oval and circular male ends, every measure 0.
  VFlatOvalBullheadCircTee();
  // Note the order. Places the joints; no defaults are applied.
  VFlatOvalBullheadCircTee(double height1, double width1, double diameter2, double diameter3, double length, double x,
                           double y, double t);

  // length and t from diameter2, x from width1 (2 less than the reducer's), y x and half
  // of diameter2 less diameter3; the lining allowance kept.
  void SetDefaultData() override;
  // Only with both run ends of exactly one diameter.
  bool IsInsertable() override { return diameter2 == diameter3; }
  using VProduct::GetParams;
  // [width1, height1, diameter2, diameter3, length, x, y, t]
  void GetParams(std::vector<double>& params) override;
  // A flat-oval branch, every size above the lining allowance, run end 2 no larger than
  // run end 0 (within 0.0001).
  bool GeometryOK() override;
  // The code, a blank, width1 x height1 less the lining allowance with the branch's
  // flange text, then both diameters less it, "-" between.
  std::string GetDimensionName() override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;

  double diameter2 = 0.0;  // run end 0, mm
  double diameter3 = 0.0;  // run end 2, mm
  double y = 0.0;          // origin to run end 2, mm

 protected:
  RunLayout Run() const override { return {diameter2, diameter3, y}; }
  void PlaceRunEnds(const MvSituation& end0, const MvSituation& end2) override;
  std::vector<MvFlatOvalField> Fields() override;
  // New circular, flat-oval and circular male ends in place of the bullhead tee's.
  void Initialize() override;
};
