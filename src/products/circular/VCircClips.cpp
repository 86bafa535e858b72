/*
 * Joins two products with ends a tiny fixed gap apart, leaving length out of the placement.
 */
#include "products/circular/VCircClips.h"

#include "joint/VTransferClipEnd.h"
#include "product/MvCircStraightPiece.h"

MV_DEFINE_CLASS(VCircClips, "VCircClips", "VProduct")

namespace {

// Half the distance between the two clip ends, mm.
constexpr double kHalfGap = 0.00000001;

}  // namespace

// The base constructor cannot reach this class's override, so both constructors place the joints
// themselves.
VCircClips::VCircClips() : MvCircJoiningPiece(NewCircJoint<VTransferClipEnd>, "diameter") { VCircClips::UpdateJointStructure(); }

VCircClips::VCircClips(double diameter, double length) : MvCircJoiningPiece(NewCircJoint<VTransferClipEnd>, "diameter", diameter, length) {
  VCircClips::UpdateJointStructure();
}

void VCircClips::UpdateJointStructure() { PlaceCircStraightJoints(joints, diameter, kHalfGap); }
