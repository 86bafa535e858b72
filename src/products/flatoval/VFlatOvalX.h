// The plain flat-oval cross: two flat-oval branches (height3 x width3 at joint 1, height4
// x width4 at joint 3) square to the run on its curved sides. The variants derive from it
// and change only their length rules and their branches' place.
//
// Named parameters "height1", "width1", "height3", "width3", "height4", "width4",
// "length1" to "length4"; each branch is one flat-oval dimension item in the record (see
// VFlatOvalCrossBase). Its name prints, after each size group, the flange text of the
// joint numbered as the group (so joint 2's after branch 4).
#pragma once

#include <vector>

#include "products/flatoval/VFlatOvalCrossBase.h"

class VFlatOvalX : public VFlatOvalCrossBase {
  MV_DECLARE_CLASS(VFlatOvalX)

  // Four unplaced male ends, every size 0.
  VFlatOvalX();
  // Note the order. Places the joints; no defaults are applied.
  VFlatOvalX(double width1, double height1, double width3, double height3, double width4, double height4,
             double length1, double length2, double length3, double length4);

  MvFlatOvalDim branchSize3;  // height3, width3
  MvFlatOvalDim branchSize4;  // height4, width4

 protected:
  void Initialize() override;
  void AppendGroupFlange(MvFlatOvalName& name, int joint) override;

  void AppendBranchFields(std::vector<MvFlatOvalField>& fields) override;
  void AppendBranchParams(std::vector<double>& params) const override;
  double BranchWidth3() const override { return branchSize3.GetWidth(); }
  double BranchHeight3() const override { return branchSize3.GetHeight(); }
  double BranchWidth4() const override { return branchSize4.GetWidth(); }
  // A branch size of exactly 0 takes the run's.
  void DefaultBranchSizes() override;
  // Both branches flat ovals above the lining allowance, no higher than the run, branch 4
  // no wider than branch 3.
  bool BranchesOK() const override;
  void PlaceBranches(const MvSituation& at1, const MvSituation& at3) override;
  void AddBranchSizes(MvJointSizeMap& map) const override;
  void AppendBranchNames(MvFlatOvalName& name) override;
};
