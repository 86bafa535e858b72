// A flat-oval bullhead tee whose run ends have sizes of their own: run end 0
// (height2, width2), run end 2 (height3, width3) at y along +x, shifted across the run
// by half the width difference; the branch keeps (height1, width1). All three ends are
// male. A run may be taken through it only when both run ends are of one size.
//
// Named parameters: the bullhead tee's, then "width2", "height2", "width3", "height3",
// "y"; the record is the bullhead tee's followed by those five reals. Its
// SetDefaultData leaves the lining allowance as a record gave it.
#pragma once

#include <string>
#include <vector>

#include "products/flatoval/VFlatOvalBullheadTee.h"

class VFlatOvalReducerBullheadTee : public VFlatOvalBullheadTee {
  MV_DECLARE_CLASS(VFlatOvalReducerBullheadTee)

  // Three unplaced male ends, every measure 0.
  VFlatOvalReducerBullheadTee() = default;
  // Note the order. Places the joints; no defaults are applied.
  VFlatOvalReducerBullheadTee(double height1, double width1, double height2, double width2, double height3,
                              double width3, double length, double x, double y, double t);

  // length and t from width2, x from width1, y x and half of width2 less width3; the
  // lining allowance kept.
  void SetDefaultData() override;
  // Only with both run ends of exactly one size.
  bool IsInsertable() override;
  using VProduct::GetParams;
  // [width1, height1, width2, height2, width3, height3, length, x, y, t]
  void GetParams(std::vector<double>& params) override;
  // Three flat-oval sections whose six sizes all exceed the lining allowance, run end 2
  // no wider than run end 0 (within 0.0001).
  bool GeometryOK() override;
  // The code, a blank, then branch, run end 0 and run end 2, each width x height less the
  // lining allowance with its joint's flange text, "-" between.
  std::string GetDimensionName() override;
  bool GetJointSizeMap(MvJointSizeMap& map) const override;

  double height2 = 0.0;  // run end 0, mm
  double width2 = 0.0;
  double height3 = 0.0;  // run end 2, mm
  double width3 = 0.0;
  double y = 0.0;        // origin to run end 2, mm

 protected:
  RunLayout Run() const override { return {width2, width3, y}; }
  void PlaceRunEnds(const MvSituation& end0, const MvSituation& end2) override;
  std::vector<MvFlatOvalField> Fields() override;
};
