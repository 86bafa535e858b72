/*
 * Extends the bullhead tee with separate sizes for its two run ends and a distance y to run end 2.
 * The base keeps the branch size, length, x and t, and calls back into PlaceRunEnds for the two
 * ends that differ here. SetDefaultData must fill x before y, which is built on it.
 */
#include "products/flatoval/VFlatOvalReducerBullheadTee.h"

#include "catalogue/MvProportionValues.h"
#include "joint/MvFlatOvalJoint.h"
#include "product/MvDimensionName.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/rectangular/MvRectJoints.h"

MV_DEFINE_CLASS(VFlatOvalReducerBullheadTee, "VFlatOvalReducerBullheadTee", "VFlatOvalBullheadTee")

VFlatOvalReducerBullheadTee::VFlatOvalReducerBullheadTee(double height1, double width1, double height2, double width2,
                                                         double height3, double width3, double length, double x,
                                                         double y, double t)
    : height2(height2), width2(width2), height3(height3), width3(width3), y(y) {
  // These measures belong to the base, so they are assigned here and not in the initialiser list;
  // the joints are placed last because that reads every size.
  dimension.Set(height1, width1);
  this->length = length;
  this->x = x;
  this->t = t;
  UpdateJointStructure();
}

std::vector<MvFlatOvalField> VFlatOvalReducerBullheadTee::Fields() {
  std::vector<MvFlatOvalField> fields = VFlatOvalBullheadTee::Fields();
  // The base fields stay in front, as the record continues from them. Width precedes height here,
  // the reverse of the constructor's order.
  fields.insert(fields.end(), {MvFlatOvalField::Real("width2", width2), MvFlatOvalField::Real("height2", height2),
                               MvFlatOvalField::Real("width3", width3), MvFlatOvalField::Real("height3", height3),
                               MvFlatOvalField::Real("y", y)});
  return fields;
}

void VFlatOvalReducerBullheadTee::SetDefaultData() {
  SetRunDefaults(width2, dimension.GetWidth() / 2 + FlatOvalProportions().foBullheadAddition);
  // Uses the x that SetRunDefaults has just set: with width2 800, width3 500 and x 400, y is 150 +
  // 400 = 550.
  y = (width2 - width3) / 2 + x;
}

// Compared exactly, with no tolerance: widths of 500 and 500.00001 pass the width check in
// GeometryOK but rule out insertion.
bool VFlatOvalReducerBullheadTee::IsInsertable() { return width2 == width3 && height2 == height3; }

void VFlatOvalReducerBullheadTee::PlaceRunEnds(const MvSituation& end0, const MvSituation& end2) {
  // MvFlatOvalDim takes height before width. Joint 1, the branch, is not placed here.
  PlaceJointOf<MvFlatOvalJoint>(joints, 0, MvFlatOvalDim(height2, width2), end0);
  PlaceJointOf<MvFlatOvalJoint>(joints, 2, MvFlatOvalDim(height3, width3), end2);
}

void VFlatOvalReducerBullheadTee::GetParams(std::vector<double>& params) {
  params = {dimension.GetWidth(), dimension.GetHeight(), width2, height2, width3, height3, length, x, y, t};
}

bool VFlatOvalReducerBullheadTee::GeometryOK() {
  const double height1 = dimension.GetHeight();
  const double width1 = dimension.GetWidth();
  // The last test compares run widths alone, so run end 2 may be taller than run end 0.
  return IsFlatOvalSection(height1, width1) && IsFlatOvalSection(height2, width2) &&
         IsFlatOvalSection(height3, width3) &&
         SizesAboveLining(liningAllowance, {width1, height1, width2, height2, width3, height3}) &&
         RunEnd2NoLarger(width3, width2);
}

std::string VFlatOvalReducerBullheadTee::GetDimensionName() {
  // Prints in joint order 1, 0, 2, so the branch leads the name.
  return BranchName(1).Size(width2, height2).Flanges(*this, {0}).Size(width3, height3).Flanges(*this, {2}).Text();
}

bool VFlatOvalReducerBullheadTee::GetJointSizeMap(MvJointSizeMap& map) const {
  // The digit in a name is not the joint index: joint 0 takes the "2" sizes and joint 1 the "1"
  // sizes.
  AddJointSize(map, 0, "height2", "width2");
  AddJointSize(map, 1, "height1", "width1");
  AddJointSize(map, 2, "height3", "width3");
  return true;
}
