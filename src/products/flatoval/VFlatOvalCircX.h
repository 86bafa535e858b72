// The plain flat-oval cross with circular branches: "diameter3" at joint 1 and
// "diameter4" at joint 3, square to the run on its curved sides. The variants derive from
// it and change only their length rules, their branches' place or their size test.
//
// Named parameters "height1", "width1", "diameter3", "diameter4", "length1" to
// "length4"; each branch is one circular dimension item in the record (see
// VFlatOvalCrossBase).
#pragma once

#include <vector>

#include "filing/MvCircDim.h"
#include "products/flatoval/VFlatOvalCrossBase.h"

class VFlatOvalCircX : public VFlatOvalCrossBase {
  MV_DECLARE_CLASS(VFlatOvalCircX)

  // Two unplaced flat-oval male ends and two circular ones, every size 0.
  VFlatOvalCircX();
  // Note the order. Places the joints; no defaults are applied.
  VFlatOvalCircX(double width1, double height1, double diameter3, double diameter4, double length1, double length2,
                 double length3, double length4);

  MvCircDim branchSize3;  // diameter3
  MvCircDim branchSize4;  // diameter4

 protected:
  void Initialize() override;

  void AppendBranchFields(std::vector<MvFlatOvalField>& fields) override;
  void AppendBranchParams(std::vector<double>& params) const override;
  double BranchWidth3() const override { return branchSize3.GetWidth(); }
  double BranchHeight3() const override { return branchSize3.GetWidth(); }
  double BranchWidth4() const override { return branchSize4.GetWidth(); }
  // Both diameters above the lining allowance, height1 >= diameter3 >= diameter4.
  bool BranchesOK() const override;
  void PlaceBranches(const MvSituation& at1, const MvSituation& at3) override;
  void AddBranchSizes(MvJointSizeMap& map) const override;
  void AppendBranchNames(MvFlatOvalName& name) override;
};
