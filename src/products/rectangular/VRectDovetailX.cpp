/*
 * Adds a straight-through outlet to the two curved branches, as a fourth joint. Members, record
 * and defaults come from the curved-run base; the joint indices used here must stay the same in
 * all three methods.
 */
#include "products/rectangular/VRectDovetailX.h"

#include "product/VRectFlanged.h"
#include "product/MvDimensionName.h"
#include "products/rectangular/MvRectJoints.h"

MV_DEFINE_CLASS(VRectDovetailX, "VRectDovetailX", "VRectSideProduct")

VRectDovetailX::VRectDovetailX() { VRectDovetailX::Initialize(); }

void VRectDovetailX::Initialize() {
  ResetJoints<VRectFlanged, VRectFlanged, VRectFlanged, VRectFlanged>(joints);
  ResetRunMembers();
}

void VRectDovetailX::UpdateJointStructure() {
  PlaceBranch(0, -1);
  PlaceInlet(1);
  PlaceBranch(2, 1);
  // The 0 keeps the outlet centred on the inlet, with no sideways shift.
  PlaceOutlet(3, 0);
}

bool VRectDovetailX::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "a", "h");
  AddJointSize(map, 1, "a", "b");
  AddJointSize(map, 2, "a", "h");
  AddJointSize(map, 3, "a", "d");
  return true;
}
