/*
 * Carries the shared work of the flat-oval crosses: the run section and four lengths are handled
 * here, while branch sizes and form extras come in through virtual hooks. Fields() lists the
 * measures in order, and publishing, writing and reading all walk that one list, so its order is
 * the record layout. The length rules read branch and run sizes, which must therefore be set
 * first, and joint placement reads length2.
 */
#include "products/flatoval/VFlatOvalCrossBase.h"

#include "catalogue/MvProportionValues.h"
#include "filing/MvFiler.h"
#include "product/MvDimensionName.h"

void VFlatOvalCrossBase::StoreValues(double width1, double height1, double l1, double l2, double l3, double l4) {
  size1.Set(height1, width1);
  length1 = l1;
  length2 = l2;
  length3 = l3;
  length4 = l4;
}

// The branch sizes are defaulted before the lengths because all four lengths are computed from
// them or from the run section.
void VFlatOvalCrossBase::SetDefaultData() {
  VProduct::SetDefaultData();
  liningAllowance = 0.0;
  DefaultBranchSizes();
  const MvProportionValues& proportions = FlatOvalProportions();
  SetSideLengths(proportions.foTeeBranchAddition, proportions.foTeeLengthAddition);
  length3 = BranchWidth3();
  length4 = BranchWidth4();
}

// With a branch 300 wide, a collar of 50, a run 600 wide and a branch length of 100, length1 is
// 300 + 2 * 50 = 400 and length2 is 600 / 2 + 100 = 400.
void VFlatOvalCrossBase::SetSideLengths(double collar, double branchLength) {
  length1 = BranchWidth3() + 2 * collar;
  length2 = size1.GetWidth() / 2 + branchLength;
}

// length3 and length4 copy length1, so they are assigned only after SetSideLengths has renewed it.
void VFlatOvalCrossBase::SetRunLengths(double collar, double branchLength) {
  SetSideLengths(collar, branchLength);
  length3 = length1;
  length4 = length1;
}

// Heights replace widths here: length2 is measured from the run's centre line, and the flat sides
// lie half the height away from it.
void VFlatOvalCrossBase::SetFlatSideLengths() {
  const MvProportionValues& proportions = FlatOvalProportions();
  length1 = BranchHeight3() + 2 * proportions.foTeeBranchAddition;
  length2 = size1.GetHeight() / 2 + proportions.foTeeLengthAddition;
}

void VFlatOvalCrossBase::SetLateralLengths(double angle) {
  SetLateralBranchLengths(BranchWidth3(), size1.GetWidth(), angle, length1, length2);
}

// Reordering or inserting an item changes the record that InFields expects. The form's fields go
// last, so the cross's own items keep the same order in every form.
std::vector<MvFlatOvalField> VFlatOvalCrossBase::Fields() {
  std::vector<MvFlatOvalField> fields = {MvFlatOvalField::Section("height1", "width1", size1)};
  AppendBranchFields(fields);
  fields.insert(fields.end(), {MvFlatOvalField::Real("length1", length1), MvFlatOvalField::Real("length2", length2),
                               MvFlatOvalField::Real("length3", length3), MvFlatOvalField::Real("length4", length4)});
  AppendFormFields(fields);
  return fields;
}

void VFlatOvalCrossBase::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeFlatOvalFields(map, Fields());
}

void VFlatOvalCrossBase::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteFlatOvalFields(filer, Fields());
}

// Reads in the order OutFields writes: the product part, then the listed measures. The lining
// allowance is not a field of the record, so it is handed over separately to be set.
void VFlatOvalCrossBase::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadFlatOvalMeasures(*this, filer, Fields(), liningAllowance);
}

// The sizes go in width first, the reverse of the height-first section item in Fields(). Each form
// field adds exactly one number, read through its value pointer, which is why a form may add reals
// only.
void VFlatOvalCrossBase::GetParams(std::vector<double>& params) {
  params = {size1.GetWidth(), size1.GetHeight()};
  AppendBranchParams(params);
  params.insert(params.end(), {length1, length2, length3, length4});
  std::vector<MvFlatOvalField> form;
  AppendFormFields(form);
  for (const MvFlatOvalField& field : form) params.push_back(*field.value);
}

// The comparison is strict, so a round 300 x 300 run is refused as well as one higher than wide.
bool VFlatOvalCrossBase::GeometryOK() {
  const double height = size1.GetHeight(), width = size1.GetWidth();
  return SizesAboveLining(liningAllowance, {width, height}) && width > height && BranchesOK();
}

std::string VFlatOvalCrossBase::GetDimensionName() {
  MvFlatOvalName name = NameStart();
  name.Size(size1.GetWidth(), size1.GetHeight());
  AppendGroupFlange(name, 0);
  AppendReducedEndName(name);
  AppendBranchNames(name);
  return name.Text();
}

bool VFlatOvalCrossBase::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "height1", "width1");
  AddJointSize(map, 2, "height1", "width1");
  AddBranchSizes(map);
  return true;
}

// On the flat sides the sign is turned: branch 3 has side -1 but leaves at +z. Otherwise a length2
// of 400 puts joint 1 at y = -400 and joint 3 at y = 400, each facing away from the run.
MvSituation VFlatOvalCrossBase::BranchSituation(const MvFlatOvalBranchEnd& end) const {
  if (BranchesOnFlatSides()) return FlatSideBranchSituation(length2, -end.side);
  return MvSituation(AcGePoint3d(0, end.side * length2, 0), AcGeVector3d(0, end.side, 0), AcGeVector3d(-1, 0, 0));
}

// BranchSituation is virtual, so a leaning or flat-side form moves its branch ends without
// overriding this method.
void VFlatOvalCrossBase::UpdateJoints() {
  PlaceRunEnds(AcGeVector3d(0, 1, 0));
  PlaceBranches(BranchSituation(kBranchEnds[0]), BranchSituation(kBranchEnds[1]));
}
