/*
 * Adapts the damper to a gate whose duct axis need not pass through the middle of the plate. It
 * supplies transfer ends to the damper's constructor but keeps its own diameter and length, which
 * its fields, parameters and joint placement use. Changing a measure directly needs a call to
 * UpdateJointStructure afterwards.
 */
#include "products/circular/VCircSlidingGate.h"

#include <utility>

#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "joint/VTransferEnd.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VCircSlidingGate, "VCircSlidingGate", "VCircDamper")

namespace {

// The first record version that files length2.
constexpr int kLength2FromVersion = 501;

}  // namespace

VCircSlidingGate::VCircSlidingGate() : VCircDamper(NewCircJoint<VTransferEnd>) {}

VCircSlidingGate::VCircSlidingGate(double diameter, double length, double height1, double height2, double width)
    : VCircDamper(NewCircJoint<VTransferEnd>),
      gateLength(length),
      height1(height1),
      height2(height2),
      width(width) {
  this->diameter.Set(diameter);
  VCircSlidingGate::UpdateJointStructure();
}

std::array<MvCircField, 6> VCircSlidingGate::Fields() {
  return {MvCircField::Section("diameter", diameter), MvCircField::Real("length", gateLength),
          MvCircField::Real("length2", length2, kLength2FromVersion), MvCircField::Real("height1", height1),
          MvCircField::Real("height2", height2), MvCircField::Real("width", width)};
}

void VCircSlidingGate::InFields(MvFiler* filer) {
  // Calls VProduct directly, passing over the damper's own reading; OutFields does the same, and
  // the two must match.
  VProduct::InFields(filer);
  // Set before the joints are placed, because their axis depends on length2.
  if (!ReadCircFields(filer, version, Fields())) length2 = diameter.GetWidth() / 2;
  UpdateJointStructure();
}

void VCircSlidingGate::OutFields(MvFiler* filer) {
  VProduct::OutFields(filer);
  WriteCircFields(filer, Fields());
}

void VCircSlidingGate::Exchange(ExchangeMap* map) {
  VProduct::Exchange(map);
  ExchangeCircFields(map, Fields());
}

AcGePoint3d VCircSlidingGate::GetCenter() {
  return GetMatrix() * AcGePoint3d(0, (height1 - height2) / 2, 0);
}

void VCircSlidingGate::GetParams(std::vector<double>& params) {
  params = {diameter.GetWidth(), gateLength, length2, height1, height2, width};
}

bool VCircSlidingGate::GetJointSizeMap(MvJointSizeMap& map) const {
  AddCircJointSizes(map, "diameter", 2);
  return true;
}

void VCircSlidingGate::UpdateJointStructure() {
  // With diameter 200, length2 100 and height1 600, the axis lies at 100 + 100 - 300 = -100.
  const double axis = diameter.GetWidth() / 2 + length2 - height1 / 2;
  const double half = gateLength / 2;
  PlaceCircJoint(std::as_const(joints)[0u], diameter, AcGePoint3d(-half, axis, 0), AcGeVector3d(-1, 0, 0),
                 AcGeVector3d(0, -1, 0));
  // Both direction vectors are reversed from joint 0, a half turn about z, so their cross product
  // is +z at both ends.
  PlaceCircJoint(std::as_const(joints)[1u], diameter, AcGePoint3d(half, axis, 0), AcGeVector3d(1, 0, 0),
                 AcGeVector3d(0, 1, 0));
}
