/*
 * Supplies the two branches of a flat-oval cross to its base class through a set of overrides,
 * with branchSize3 tied to joint 1 and branchSize4 to joint 3. The same two sections feed the
 * named fields, the parameter list, the defaults, the validity test, the joints and the name.
 * Branch 3 comes before branch 4 throughout.
 */
#include "products/flatoval/VFlatOvalX.h"

#include "joint/MvFlatOvalJoint.h"
#include "product/MvDimensionName.h"

MV_DEFINE_CLASS(VFlatOvalX, "VFlatOvalX", "VProduct")

VFlatOvalX::VFlatOvalX() { VFlatOvalX::Initialize(); }

VFlatOvalX::VFlatOvalX(double width1, double height1, double width3, double height3, double width4, double height4,
                       double length1, double length2, double length3, double length4) {
  // The joints must exist before UpdateJointStructure, because placing skips an index that holds
  // no joint.
  VFlatOvalX::Initialize();
  StoreValues(width1, height1, length1, length2, length3, length4);
  // Set takes the height first, the reverse of this constructor's own argument order.
  branchSize3.Set(height3, width3);
  branchSize4.Set(height4, width4);
  UpdateJointStructure();
}

void VFlatOvalX::Initialize() { ResetCross<VFlatOvalMale>(); }

// The passed joint number is ignored: the index comes from the size groups written so far, so a
// third group selects joint 2.
void VFlatOvalX::AppendGroupFlange(MvFlatOvalName& name, int) { name.Flanges(*this, {name.Groups() - 1}); }

void VFlatOvalX::AppendBranchFields(std::vector<MvFlatOvalField>& fields) {
  fields.insert(fields.end(), {MvFlatOvalField::Section("height3", "width3", branchSize3),
                               MvFlatOvalField::Section("height4", "width4", branchSize4)});
}

void VFlatOvalX::AppendBranchParams(std::vector<double>& params) const {
  params.insert(params.end(),
                {branchSize3.GetWidth(), branchSize3.GetHeight(), branchSize4.GetWidth(), branchSize4.GetHeight()});
}

void VFlatOvalX::DefaultBranchSizes() {
  // Width and height default separately: a branch 0 wide and 200 high on a run 500 x 250 becomes
  // 500 x 200.
  for (MvFlatOvalDim* branch : {&branchSize3, &branchSize4}) {
    if (branch->GetWidth() == 0) *branch->WidthField() = size1.GetWidth();
    if (branch->GetHeight() == 0) *branch->HeightField() = size1.GetHeight();
  }
}

bool VFlatOvalX::BranchesOK() const {
  const double height1 = size1.GetHeight();
  for (const MvFlatOvalDim* branch : {&branchSize3, &branchSize4}) {
    const double height = branch->GetHeight(), width = branch->GetWidth();
    // The negated comparisons also refuse NaN. Width must strictly exceed height, so 300 x 300
    // fails, while a height equal to the run's passes.
    if (!SizesAboveLining(liningAllowance, {width, height}) || !(width > height) || !(height <= height1)) return false;
  }
  return branchSize4.GetWidth() <= branchSize3.GetWidth();
}

void VFlatOvalX::PlaceBranches(const MvSituation& at1, const MvSituation& at3) {
  PlaceJointOf<MvFlatOvalJoint>(joints, 1, branchSize3, at1);
  PlaceJointOf<MvFlatOvalJoint>(joints, 3, branchSize4, at3);
}

void VFlatOvalX::AddBranchSizes(MvJointSizeMap& map) const {
  AddJointSize(map, 1, "height3", "width3");
  AddJointSize(map, 3, "height4", "width4");
}

void VFlatOvalX::AppendBranchNames(MvFlatOvalName& name) {
  // Size must come before its flange call, which counts the groups to find its joint.
  name.Size(branchSize3.GetWidth(), branchSize3.GetHeight());
  AppendGroupFlange(name, 1);
  name.Size(branchSize4.GetWidth(), branchSize4.GetHeight());
  AppendGroupFlange(name, 3);
}
