/*
 * Supplies the two circular branches of a flat-oval cross, diameter3 at joint 1 and diameter4 at
 * joint 3. The base holds the run and the four lengths and calls the hooks here for fields,
 * parameters, size test, joints and names. Each hook handles diameter3 before diameter4, and that
 * order has to stay the same in all of them.
 */
#include "products/flatoval/VFlatOvalCircX.h"

#include "joint/MvCircJoint.h"
#include "joint/VCircMale.h"
#include "product/MvDimensionName.h"

MV_DEFINE_CLASS(VFlatOvalCircX, "VFlatOvalCircX", "VProduct")

VFlatOvalCircX::VFlatOvalCircX() { VFlatOvalCircX::Initialize(); }

VFlatOvalCircX::VFlatOvalCircX(double width1, double height1, double diameter3, double diameter4, double length1,
                               double length2, double length3, double length4) {
  VFlatOvalCircX::Initialize();
  // Takes width before height, as this constructor does; the tee's constructor has them the other
  // way round.
  StoreValues(width1, height1, length1, length2, length3, length4);
  branchSize3.Set(diameter3);
  branchSize4.Set(diameter4);
  // Waits for both diameters, because PlaceBranches reads them.
  UpdateJointStructure();
}

void VFlatOvalCircX::Initialize() { ResetCross<VCircMale>(); }

void VFlatOvalCircX::AppendBranchFields(std::vector<MvFlatOvalField>& fields) {
  // Appended behind whatever the base has already listed, so the branches keep their place after
  // those fields.
  fields.insert(fields.end(), {MvFlatOvalField::Diameter("diameter3", branchSize3),
                               MvFlatOvalField::Diameter("diameter4", branchSize4)});
}

void VFlatOvalCircX::AppendBranchParams(std::vector<double>& params) const {
  params.insert(params.end(), {branchSize3.GetWidth(), branchSize4.GetWidth()});
}

bool VFlatOvalCircX::BranchesOK() const {
  const double diameter3 = branchSize3.GetWidth(), diameter4 = branchSize4.GetWidth();
  // Equal sizes pass. A run 300 high takes branches of 250 and 200, but 200 and 250 fail because
  // the larger must be at joint 1, and 350 fails as higher than the run.
  return SizesAboveLining(liningAllowance, {diameter3, diameter4}) && size1.GetHeight() >= diameter3 &&
         diameter3 >= diameter4;
}

void VFlatOvalCircX::PlaceBranches(const MvSituation& at1, const MvSituation& at3) {
  PlaceJointOf<MvCircJoint>(joints, 1, branchSize3, at1);
  PlaceJointOf<MvCircJoint>(joints, 3, branchSize4, at3);
}

void VFlatOvalCircX::AddBranchSizes(MvJointSizeMap& map) const {
  AddJointSize(map, 1, "diameter3");
  AddJointSize(map, 3, "diameter4");
}

void VFlatOvalCircX::AppendBranchNames(MvFlatOvalName& name) {
  name.Diameter(branchSize3.GetWidth()).Diameter(branchSize4.GetWidth());
}
