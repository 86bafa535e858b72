/*
 * Splits one inlet into two mirrored branches that share a single width, radius and angle. The
 * curved-branch base holds those members and does the defaulting and placing; this class supplies
 * the joint numbering, the record and the published names. Initialize, UpdateJointStructure and
 * GetJointSizeMap must agree on that numbering: the inlet is joint 1, between the branches.
 */
#include "products/rectangular/VRectDovetail.h"

#include <algorithm>

#include "product/VRectFlanged.h"
#include "product/MvDimensionName.h"
#include "products/rectangular/MvRectJoints.h"

MV_DEFINE_CLASS(VRectDovetail, "VRectDovetail", "VRectSideProduct")

VRectDovetail::VRectDovetail() { VRectDovetail::Initialize(); }

void VRectDovetail::Initialize() {
  ResetJoints<VRectFlanged, VRectFlanged, VRectFlanged>(joints);
  ResetBranchMembers();
}

std::array<MvRectField, 5> VRectDovetail::Fields() {
  return {MvRectField::Section("b", "a", section), MvRectField::Real("h", branchWidth),
          MvRectField::Real("angle", angle), MvRectField::Real("r", radius),
          MvRectField::Real("m", inletLength)};
}

void VRectDovetail::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  // The angle is filed but not published, so this list is separate from Fields() and its order
  // does not affect the record.
  const std::array<MvRectField, 4> published = {
      MvRectField::Section("b", "a", section), MvRectField::Real("m", inletLength),
      MvRectField::Real("h", branchWidth), MvRectField::Real("r", radius)};
  ExchangeRectFields(map, published);
}

void VRectDovetail::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteRectFields(filer, Fields());
}

void VRectDovetail::InFields(MvFiler* filer) {
  VProduct::InFields(filer);
  ReadRectFields(filer, Fields());
  UpdateJointStructure();
}

void VRectDovetail::SetDefaultData() {
  VRectSideProduct::SetDefaultData();
  DefaultBranch(true);
}

void VRectDovetail::UpdateJointStructure() {
  // The second argument picks the side: -1 towards -x, 1 towards +x.
  PlaceBranch(0, -1);
  PlaceInlet(1);
  PlaceBranch(2, 1);
}

bool VRectDovetail::GetJointSizeMap(MvJointSizeMap& map) const {
  AddJointSize(map, 0, "a", "h");
  AddJointSize(map, 1, "a", "b");
  AddJointSize(map, 2, "a", "h");
  return true;
}

// With a = 200, b = 300 and h = 500 the result is 300.
double VRectDovetail::MaxSideLength() { return std::max(section.GetHeight(), section.GetWidth()); }
