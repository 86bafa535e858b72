/*
 * Creates the tee's three flanged joints, places them and names their sizes, using the same joint
 * indices throughout.
 */
#include "products/rectangular/VRectRadiusTee.h"

#include "product/VRectFlanged.h"
#include "product/MvDimensionName.h"
#include "products/rectangular/MvRectJoints.h"

MV_DEFINE_CLASS(VRectRadiusTee, "VRectRadiusTee", "VRectSideProduct")

VRectRadiusTee::VRectRadiusTee() { VRectRadiusTee::Initialize(); }

void VRectRadiusTee::Initialize() {
  ResetJoints<VRectFlanged, VRectFlanged, VRectFlanged>(joints);
  ResetRunMembers();
}

// With a section width of 400 and an outlet width of 300 the outlet shifts by 150 - 200 = -50, so
// its edge at -50 - 150 = -200 lines up with the inlet's.
void VRectRadiusTee::UpdateJointStructure() {
  PlaceInlet(0);
  PlaceBranch(1, 1);
  // Flush with the inlet on the wall opposite the branch.
  PlaceOutlet(2, outletWidth / 2 - section.GetWidth() / 2);
}

bool VRectRadiusTee::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "a", "b");
  AddJointSize(map, 1, "a", "h");
  AddJointSize(map, 2, "a", "d");
  return true;
}
