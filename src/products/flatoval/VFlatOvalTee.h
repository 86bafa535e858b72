// The plain flat-oval tee: a flat-oval branch (height3 x width3) on the side of the run
// at the branch angle, square unless set otherwise. The variants derive from it and
// change only their length rules, the branch's place or its name.
//
// Named parameters "height1", "width1", "height3", "width3", "length1", "length2",
// "length3", "bootAngle", "angle"; the branch's items in the record are two reals,
// height3 then width3 (see VFlatOvalTeeBase).
#pragma once

#include <vector>

#include "products/flatoval/VFlatOvalTeeBase.h"

class VFlatOvalTee : public VFlatOvalTeeBase {
  MV_DECLARE_CLASS(VFlatOvalTee)

  // Three unplaced male ends, every size 0, a square branch.
  VFlatOvalTee();
  // Note the order; angles in radians. Places the joints; no defaults are applied.
  VFlatOvalTee(double height1, double width1, double height3, double width3, double length1, double length2,
               double length3, double angle, bool teeFlag, double bootAngle);

  // The square-branch rule, the lining allowance cleared, a branch of 0 the run's size,
  // then length1 = width3 + two run collars, length2 = width1 / 2 + the branch length,
  // length3 = width3.
  void SetDefaultData() override;
  // Also a flat-oval branch.
  bool GeometryOK() override;

  double height3 = 0.0;  // mm
  double width3 = 0.0;   // mm

 protected:
  void Initialize() override;
  // Whether the name prints the branch height first.
  virtual bool BranchHeightFirst() const { return false; }

  void AppendBranchFields(std::vector<MvFlatOvalField>& fields) override;
  void AppendBranchParams(std::vector<double>& params) const override;
  double BranchWidth() const override { return width3; }
  double BranchHeight() const override { return height3; }
  void PlaceBranch(const MvSituation& situation) override;
  void AddBranchSize(MvJointSizeMap& map) const override;
  void AppendBranchName(MvFlatOvalName& name) override;
};
