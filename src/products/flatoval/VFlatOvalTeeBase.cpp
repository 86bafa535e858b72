/*
 * Runs the filing, publishing, sizing, naming and joint placement of a tee, leaving what depends
 * on the branch or form to virtual hooks. One field list, built by HeadFields and FormFields,
 * drives publishing, writing and reading, so these three agree on order. The length rules only
 * store numbers; joints follow when UpdateJoints runs, which reads the section, length1, length2
 * and the angle.
 */
#include "products/flatoval/VFlatOvalTeeBase.h"

#include <cmath>
#include <span>

#include "catalogue/MvProportionValues.h"
#include "filing/MvDef.h"
#include "filing/MvFiler.h"
#include "joint/MvFlatOvalJoint.h"
#include "product/MvDimensionName.h"
#include "products/flatoval/MvFlatOvalBranchRules.h"

namespace {

// The first record that holds the branch angle.
constexpr int kTeeAngleVersion = 13;

}  // namespace

// The product's copy takes its lining allowance from the insulation, so this tee's own value is
// put back afterwards. A null copy fails the cast and is returned as it is.
MvObject* VFlatOvalTeeBase::Clone() {
  MvObject* copy = VProduct::Clone();
  if (auto* tee = dynamic_cast<VFlatOvalTeeBase*>(copy)) tee->liningAllowance = liningAllowance;
  return copy;
}

void VFlatOvalTeeBase::SetDefaultData() {
  VProduct::SetDefaultData();
  if (!IsLateral()) angle = SquareBranchAngle(angle);
}

void VFlatOvalTeeBase::StoreValues(double height1, double width1, double l1, double l2, double l3, double branchAngle,
                                   bool flag, double storedAngle) {
  size1.Set(height1, width1);
  length1 = l1;
  length2 = l2;
  length3 = l3;
  angle = branchAngle;
  teeFlag = flag;
  bootAngle = storedAngle;
}

// With a branch 300 wide, a collar of 50, width1 600 and a branch length of 100, length1 is 300 +
// 100 = 400 and length2 is 300 + 100 = 400. BranchWidth must already hold its final value.
void VFlatOvalTeeBase::SetSideLengths(double collar, double branchLength) {
  length1 = BranchWidth() + 2 * collar;
  length2 = size1.GetWidth() / 2 + branchLength;
}

void VFlatOvalTeeBase::SetFlatSideLengths() {
  const MvProportionValues& proportions = FlatOvalProportions();
  length1 = BranchHeight() + 2 * proportions.foTeeBranchAddition;
  length2 = size1.GetHeight() / 2 + proportions.foTeeLengthAddition;
  length3 = BranchWidth();
}

void VFlatOvalTeeBase::SetLateralLengths(double branchWidth) {
  const MvProportionValues& proportions = FlatOvalProportions();
  length3 = branchWidth;
  // Guards the divisions by the sine and tangent below, which have no usable value for a branch
  // along the run; length3 is already set by then.
  if (!LeavesTheRun(angle)) return;
  const double sine = std::sin(angle);
  length1 = branchWidth / sine + 2 * proportions.foTeeBranchAddition;
  // At 45 degrees, with a branch of 200 and width1 400, length1 is about 282.8 plus two collars
  // and length2 is 100 + 282.8 plus the addition. At a right angle the first term vanishes and
  // length2 matches the square rule.
  length2 = branchWidth / (2 * std::tan(angle)) + proportions.foTeeLengthAddition + size1.GetWidth() / (2 * sine);
}

// The fields refer to this tee's own members, so the same list serves reading and writing.
// Changing its order changes the record layout.
std::vector<MvFlatOvalField> VFlatOvalTeeBase::HeadFields() {
  std::vector<MvFlatOvalField> fields = {MvFlatOvalField::Section("height1", "width1", size1)};
  AppendBranchFields(fields);
  fields.insert(fields.end(), {MvFlatOvalField::Real("length1", length1), MvFlatOvalField::Real("length2", length2),
                               MvFlatOvalField::Real("length3", length3)});
  return fields;
}

std::vector<MvFlatOvalField> VFlatOvalTeeBase::FormFields() {
  std::vector<MvFlatOvalField> fields;
  AppendFormFields(fields);
  return fields;
}

void VFlatOvalTeeBase::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeFlatOvalFields(map, HeadFields());
  const MvFlatOvalField angles[] = {MvFlatOvalField::Real("bootAngle", bootAngle),
                                    MvFlatOvalField::Real("angle", angle)};
  ExchangeFlatOvalFields(map, angles);
  ExchangeFlatOvalFields(map, FormFields());
}

void VFlatOvalTeeBase::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteFlatOvalFields(filer, HeadFields());
  // The flag is no published field, so it is written by hand between length3 and the angles;
  // InFields has to read it at the same place.
  filer->WriteItem(teeFlag);
  const MvFlatOvalField angles[] = {MvFlatOvalField::Real("bootAngle", bootAngle),
                                    MvFlatOvalField::Real("angle", angle)};
  WriteFlatOvalFields(filer, angles);
  WriteFlatOvalFields(filer, FormFields());
}

void VFlatOvalTeeBase::InFields(MvFiler* filer) {
  // The product part clears every published value; an older record, which holds no
  // angle, leaves the one the tee had.
  const double angleBefore = angle;
  VProduct::InFields(filer);
  ReadFlatOvalFields(filer, HeadFields());
  if (filer->ReadItem(&teeFlag) != MvDef::eOk) throw MvDef::eRecordRefused;
  const MvFlatOvalField angles[] = {MvFlatOvalField::Real("bootAngle", bootAngle),
                                    MvFlatOvalField::Real("angle", angle)};
  const bool hasAngle = version >= kTeeAngleVersion;
  // Version 12 reads bootAngle alone and then restores angleBefore; version 13 reads both. Reading
  // two from the older record would take the next item as the angle.
  ReadFlatOvalFields(filer, std::span(angles).first(hasAngle ? 2 : 1));
  if (!hasAngle) angle = angleBefore;
  ReadFlatOvalFields(filer, FormFields());
  // Waits until the form's fields are in, since a boot offset or reduced end also shapes the
  // joints.
  UpdateJointStructure();
  liningAllowance = FlatOvalLiningAllowance(*this);
}

AcGePoint3d VFlatOvalTeeBase::GetCenter() { return AcGePoint3d(0, 0, 0).transformBy(GetMatrix()); }

void VFlatOvalTeeBase::GetInsertJointIndices(int& first, int& second) {
  first = 0;
  second = 2;
}

// Readers go by position: with a flat-oval branch adding two sizes, length1 is at index 4, teeFlag
// at 7 and angle at 9. Form values go at the end, so they shift none of these.
void VFlatOvalTeeBase::GetParams(std::vector<double>& params) {
  params = {size1.GetWidth(), size1.GetHeight()};
  AppendBranchParams(params);
  params.insert(params.end(), {length1, length2, length3, teeFlag ? 1.0 : 0.0, bootAngle, angle});
  for (const MvFlatOvalField& field : FormFields()) params.push_back(*field.value);
}

bool VFlatOvalTeeBase::GeometryOK() {
  const double height = size1.GetHeight(), width = size1.GetWidth();
  if (IsLateral() && !LateralBranchAngleOK(angle)) return false;
  // A branch exactly as high as the run passes.
  return IsFlatOvalSection(height, width) &&
         SizesAboveLining(liningAllowance, {width, height, BranchWidth(), BranchHeight()}) && height >= BranchHeight();
}

std::string VFlatOvalTeeBase::GetDimensionName() {
  MvFlatOvalName name =
      IsLateral() ? MvFlatOvalName::WithAngle(model, angle, liningAllowance) : MvFlatOvalName(model, liningAllowance);
  name.Size(size1.GetWidth(), size1.GetHeight()).Flanges(*this, {0});
  AppendReducedEndName(name);
  AppendBranchName(name);
  return name.Text();
}

bool VFlatOvalTeeBase::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "height1", "width1");
  AddBranchSize(map);
  AddJointSize(map, 2, "height1", "width1");
  return true;
}

// The second direction is the first turned a quarter within the run's plane. For a square branch
// the directions are (0, -1, 0) and (-1, 0, 0), and the origin lies at y = -length2. The flat-side
// case returns before the angle is used.
MvSituation VFlatOvalTeeBase::BranchSituation() const {
  if (BranchOnFlatSide()) return MvSituation(AcGePoint3d(0, 0, length2), AcGeVector3d(0, 0, 1), AcGeVector3d(0, 1, 0));
  const double shift = FlatOvalBranchShift(size1.GetWidth(), angle);
  const double cosine = std::cos(angle), sine = std::sin(angle);
  const double across = angle + std::numbers::pi / 2;
  return MvSituation(AcGePoint3d(length2 * cosine - shift, -length2 * sine, 0), AcGeVector3d(cosine, -sine, 0),
                     AcGeVector3d(std::cos(across), -std::sin(across), 0));
}

// With length1 400 the run's ends lie at x = -200 and 200. Their second directions are opposite,
// as their facings are, so the cross product of the two points to -z at both ends, and at a side
// branch too. Forms call this first and then adjust joint 1 or 2.
void VFlatOvalTeeBase::UpdateJoints() {
  const double half = length1 / 2;
  PlaceJointOf<MvFlatOvalJoint>(joints, 0, size1,
                                MvSituation(AcGePoint3d(-half, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0)));
  PlaceBranch(BranchSituation());
  PlaceJointOf<MvFlatOvalJoint>(joints, 2, size1,
                                MvSituation(AcGePoint3d(half, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, -1, 0)));
}
