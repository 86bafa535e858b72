// The plain flat-oval tee with a circular branch: a circular branch end ("diameter") on
// the side of the run at the branch angle, square unless set otherwise. The variants
// derive from it and change only their length rules, the branch's place, their size
// test or their name.
//
// Named parameters "height1", "width1", "diameter", "length1", "length2", "length3",
// "bootAngle", "angle"; the branch's item in the record is one circular dimension item
// (see VFlatOvalTeeBase).
#pragma once

#include <vector>

#include "filing/MvCircDim.h"
#include "products/flatoval/VFlatOvalTeeBase.h"

class VFlatOvalCircTee : public VFlatOvalTeeBase {
  MV_DECLARE_CLASS(VFlatOvalCircTee)

  // Two unplaced flat-oval male ends and a circular one, every size 0, a square branch.
  VFlatOvalCircTee();
  // Note the order; angles in radians. Places the joints; no defaults are applied.
  VFlatOvalCircTee(double height1, double width1, double diameter, double length1, double length2, double length3,
                   double angle, bool teeFlag, double bootAngle);

  // The square-branch rule, the lining allowance cleared, then length1 = diameter + two
  // run collars, length2 = width1 / 2 + the branch length, length3 = diameter.
  void SetDefaultData() override;

  MvCircDim branchSize;  // diameter

 protected:
  void Initialize() override;

  void AppendBranchFields(std::vector<MvFlatOvalField>& fields) override;
  void AppendBranchParams(std::vector<double>& params) const override;
  double BranchWidth() const override { return branchSize.GetWidth(); }
  double BranchHeight() const override { return branchSize.GetWidth(); }
  void PlaceBranch(const MvSituation& situation) override;
  void AddBranchSize(MvJointSizeMap& map) const override;
  void AppendBranchName(MvFlatOvalName& name) override;
};
