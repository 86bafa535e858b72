/*
 * Adapts the bullhead tee to circular run ends while keeping its flat-oval branch. Joints 0 and 2
 * take their sizes from diameter2 and diameter3, and joint 1 keeps the inherited section. The same
 * three sizes feed the checks, the size text and the joint size map, so a change to the joint
 * order must be made in all of them.
 */
#include "products/flatoval/VFlatOvalBullheadCircTee.h"

#include "catalogue/MvProportionValues.h"
#include "filing/MvCircDim.h"
#include "joint/MvCircJoint.h"
#include "joint/VCircMale.h"
#include "joint/VFlatOvalMale.h"
#include "product/MvDimensionName.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/rectangular/MvRectJoints.h"

MV_DEFINE_CLASS(VFlatOvalBullheadCircTee, "VFlatOvalBullheadCircTee", "VFlatOvalBullheadTee")

namespace {

// The circular tee's default x falls this much short of the reducer's (mm).
constexpr double kCircXReduction = 2.0;

}  // namespace

VFlatOvalBullheadCircTee::VFlatOvalBullheadCircTee() { VFlatOvalBullheadCircTee::Initialize(); }

// Delegating to the default constructor puts the circular joints in place before
// UpdateJointStructure needs them.
VFlatOvalBullheadCircTee::VFlatOvalBullheadCircTee(double height1, double width1, double diameter2, double diameter3,
                                                   double length, double x, double y, double t)
    : VFlatOvalBullheadCircTee() {
  dimension.Set(height1, width1);
  this->diameter2 = diameter2;
  this->diameter3 = diameter3;
  this->length = length;
  this->x = x;
  this->y = y;
  this->t = t;
  UpdateJointStructure();
}

void VFlatOvalBullheadCircTee::Initialize() { ResetJoints<VCircMale, VFlatOvalMale, VCircMale>(joints); }

// The inherited fields stay in front, since this order is also the order of the record.
std::vector<MvFlatOvalField> VFlatOvalBullheadCircTee::Fields() {
  std::vector<MvFlatOvalField> fields = VFlatOvalBullheadTee::Fields();
  fields.insert(fields.end(), {MvFlatOvalField::Real("diameter2", diameter2),
                               MvFlatOvalField::Real("diameter3", diameter3), MvFlatOvalField::Real("y", y)});
  return fields;
}

void VFlatOvalBullheadCircTee::SetDefaultData() {
  // The second argument becomes x: width1 400 with an addition of 100 gives 200 + 100 - 2 = 298.
  SetRunDefaults(diameter2, dimension.GetWidth() / 2 + FlatOvalProportions().foBullheadAddition - kCircXReduction);
  // Needs the x set just above; diameters 300 and 200 with x 298 give y = 50 + 298 = 348.
  y = (diameter2 - diameter3) / 2 + x;
}

void VFlatOvalBullheadCircTee::PlaceRunEnds(const MvSituation& end0, const MvSituation& end2) {
  PlaceJointOf<MvCircJoint>(joints, 0, MvCircDim(diameter2), end0);
  PlaceJointOf<MvCircJoint>(joints, 2, MvCircDim(diameter3), end2);
}

void VFlatOvalBullheadCircTee::GetParams(std::vector<double>& params) {
  // Width comes before height here, the reverse of the value constructor.
  params = {dimension.GetWidth(), dimension.GetHeight(), diameter2, diameter3, length, x, y, t};
}

bool VFlatOvalBullheadCircTee::GeometryOK() {
  const double height1 = dimension.GetHeight();
  const double width1 = dimension.GetWidth();
  // A size equal to the lining allowance fails, while equal run diameters pass.
  return IsFlatOvalSection(height1, width1) &&
         SizesAboveLining(liningAllowance, {width1, height1, diameter2, diameter3}) &&
         RunEnd2NoLarger(diameter3, diameter2);
}

std::string VFlatOvalBullheadCircTee::GetDimensionName() {
  // With a lining allowance of 50, diameters 300 and 200 add "-250-150" after the branch group.
  return BranchName(1).Diameter(diameter2).Diameter(diameter3).Text();
}

bool VFlatOvalBullheadCircTee::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "diameter2");
  AddJointSize(map, 1, "height1", "width1");
  AddJointSize(map, 2, "diameter3");
  return true;
}
