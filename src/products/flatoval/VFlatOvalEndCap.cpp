/*
 * Gives the end cap its single joint, its default length and the joint's place; section, filing
 * and naming come from the end-piece base. The joint must exist before it can be placed, so each
 * constructor runs Initialize first.
 */
#include "products/flatoval/VFlatOvalEndCap.h"

#include "catalogue/MvProportionValues.h"
#include "joint/VFlatOvalFemale.h"
#include "joint/VFlatOvalMale.h"
#include "products/flatoval/MvFlatOvalRules.h"
#include "products/rectangular/MvRectJoints.h"
#include "util/MvUtil.h"

MV_DEFINE_CLASS(VFlatOvalEndCap, "VFlatOvalEndCap", "VProduct")

VFlatOvalEndCap::VFlatOvalEndCap() { VFlatOvalEndCap::Initialize(); }

VFlatOvalEndCap::VFlatOvalEndCap(double height, double width, bool female) {
  VFlatOvalEndCap::Initialize();
  if (female) {
    // The male end is deleted, not merely forgotten.
    ResetJoints<VFlatOvalFemale>(joints);
    UpdateJointStructure();
  }
  // The joint is placed again once the section is known. The length is still 0 here, so the joint
  // sits at the origin until a length is given and the joints are updated.
  dimension.Set(height, width);
  UpdateJointStructure();
}

void VFlatOvalEndCap::Initialize() {
  ResetJoints<VFlatOvalMale>(joints);
  setName = MvSeriesFlatOval;
}

void VFlatOvalEndCap::SetDefaultData() {
  VFlatOvalEndPiece::SetDefaultData();
  liningAllowance = 0.0;
  length = FlatOvalProportions().foConnectorLength;
}

// The minus sign puts the open end behind the closed face: a cap 100 long has its joint at x =
// -100.
void VFlatOvalEndCap::UpdateJoints() { PlaceFlatOvalStartEnd(joints, dimension, -length); }
