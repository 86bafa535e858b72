/*
 * Supplies the circular branch of a flat-oval tee. The base holds the run and the side lengths and
 * calls the hooks here for the branch's field, parameter, joint, size names and part of the
 * product name; all of them work from branchSize and, where a joint is meant, from joint 1.
 */
#include "products/flatoval/VFlatOvalCircTee.h"

#include "catalogue/MvProportionValues.h"
#include "joint/MvCircJoint.h"
#include "joint/VCircMale.h"
#include "product/MvDimensionName.h"

MV_DEFINE_CLASS(VFlatOvalCircTee, "VFlatOvalCircTee", "VProduct")

VFlatOvalCircTee::VFlatOvalCircTee() { VFlatOvalCircTee::Initialize(); }

VFlatOvalCircTee::VFlatOvalCircTee(double height1, double width1, double diameter, double length1, double length2,
                                   double length3, double angle, bool teeFlag, double bootAngle) {
  VFlatOvalCircTee::Initialize();
  StoreValues(height1, width1, length1, length2, length3, angle, teeFlag, bootAngle);
  // StoreValues takes no diameter, so it is set here, before the joints are placed from it.
  branchSize.Set(diameter);
  UpdateJointStructure();
}

void VFlatOvalCircTee::Initialize() { ResetTee<VCircMale>(); }

void VFlatOvalCircTee::SetDefaultData() {
  VFlatOvalTeeBase::SetDefaultData();
  liningAllowance = 0.0;
  // Reads the run and branch sizes, which must be set by now. A diameter of 200 with a run collar
  // of 30 gives length1 = 200 + 2 * 30 = 260, and length3 below becomes 200.
  SetSideLengths(FlatOvalProportions().foTeeBranchAddition, FlatOvalProportions().foTeeLengthAddition);
  length3 = branchSize.GetWidth();
}

void VFlatOvalCircTee::AppendBranchFields(std::vector<MvFlatOvalField>& fields) {
  fields.push_back(MvFlatOvalField::Diameter("diameter", branchSize));
}

void VFlatOvalCircTee::AppendBranchParams(std::vector<double>& params) const {
  params.push_back(branchSize.GetWidth());
}

void VFlatOvalCircTee::PlaceBranch(const MvSituation& situation) {
  PlaceJointOf<MvCircJoint>(joints, 1, branchSize, situation);
}

void VFlatOvalCircTee::AddBranchSize(MvJointSizeMap& map) const { AddJointSize(map, 1, "diameter"); }

void VFlatOvalCircTee::AppendBranchName(MvFlatOvalName& name) { name.Diameter(branchSize.GetWidth()); }
