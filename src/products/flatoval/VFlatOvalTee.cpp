/*
 * Supplies the flat-oval branch to the shared tee code, which calls back through the branch hooks
 * for sizes, filed fields, name text and the end at joint 1. They all work from height3 and
 * width3, so a change to either reaches the joint only at the next placement.
 */
#include "products/flatoval/VFlatOvalTee.h"

#include "catalogue/MvProportionValues.h"
#include "joint/MvFlatOvalJoint.h"
#include "product/MvDimensionName.h"

MV_DEFINE_CLASS(VFlatOvalTee, "VFlatOvalTee", "VProduct")

VFlatOvalTee::VFlatOvalTee() { VFlatOvalTee::Initialize(); }

VFlatOvalTee::VFlatOvalTee(double height1, double width1, double height3, double width3, double length1, double length2,
                           double length3, double angle, bool teeFlag, double bootAngle) {
  VFlatOvalTee::Initialize();
  StoreValues(height1, width1, length1, length2, length3, angle, teeFlag, bootAngle);
  this->height3 = height3;
  this->width3 = width3;
  // Comes last because placing joint 1 reads height3 and width3, which StoreValues does not set.
  UpdateJointStructure();
}

void VFlatOvalTee::Initialize() { ResetTee<VFlatOvalMale>(); }

void VFlatOvalTee::SetDefaultData() {
  VFlatOvalTeeBase::SetDefaultData();
  liningAllowance = 0.0;
  // A zero size is filled before SetSideLengths, which reads width3 through BranchWidth: with
  // width1 600, a width3 of 0 becomes 600 before length1 is worked out.
  if (width3 == 0) width3 = size1.GetWidth();
  if (height3 == 0) height3 = size1.GetHeight();
  SetSideLengths(FlatOvalProportions().foTeeBranchAddition, FlatOvalProportions().foTeeLengthAddition);
  length3 = width3;
}

bool VFlatOvalTee::GeometryOK() { return IsFlatOvalSection(height3, width3) && VFlatOvalTeeBase::GeometryOK(); }

void VFlatOvalTee::AppendBranchFields(std::vector<MvFlatOvalField>& fields) {
  fields.insert(fields.end(), {MvFlatOvalField::Real("height3", height3), MvFlatOvalField::Real("width3", width3)});
}

// Width goes first here, the reverse of the record order in AppendBranchFields.
void VFlatOvalTee::AppendBranchParams(std::vector<double>& params) const {
  params.insert(params.end(), {width3, height3});
}

void VFlatOvalTee::PlaceBranch(const MvSituation& situation) {
  PlaceJointOf<MvFlatOvalJoint>(joints, 1, MvFlatOvalDim(height3, width3), situation);
}

void VFlatOvalTee::AddBranchSize(MvJointSizeMap& map) const { AddJointSize(map, 1, "height3", "width3"); }

void VFlatOvalTee::AppendBranchName(MvFlatOvalName& name) {
  if (BranchHeightFirst()) {
    name.Size(height3, width3);
  } else {
    name.Size(width3, height3);
  }
  name.Flanges(*this, {1});
}
