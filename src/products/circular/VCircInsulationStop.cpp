/*
 * Supplies the two things in which the stop differs from its reducing-piece base: the joint kinds,
 * handed to the base as the function MakeStopJoints, and the reading of older records.
 */
#include "products/circular/VCircInsulationStop.h"

#include <string>

#include "filing/MvDef.h"
#include "filing/MvFiler.h"
#include "joint/VCircFemale.h"
#include "joint/VCircMale.h"

MV_DEFINE_CLASS(VCircInsulationStop, "VCircInsulationStop", "VProduct")

namespace {

// The first record version without the trailing text.
constexpr int kWithoutTextFromVersion = 28;

void MakeStopJoints(MvJointPList& joints, std::int32_t jointType) {
  joints.SetSize(2);
  joints[0u] = jointType == 0 ? NewCircJoint<VCircMale>() : NewCircJoint<VCircFemale>();
  joints[1u] = NewCircJoint<VCircMale>();
}

}  // namespace

VCircInsulationStop::VCircInsulationStop() : MvCircReducingPiece(MakeStopJoints) {}

VCircInsulationStop::VCircInsulationStop(double diameter1, double diameter2, double length, JointType type)
    : MvCircReducingPiece(MakeStopJoints, diameter1, diameter2, length, type) {}

void VCircInsulationStop::InFields(MvFiler* filer) {
  MvCircReducingPiece::InFields(filer);
  // A version 27 record still has the text and a version 28 one does not. It must be consumed
  // although nothing uses it, or the next read would start on it; a failed read refuses the
  // record.
  if (version >= kWithoutTextFromVersion) return;
  std::string dropped;
  if (filer->ReadItem(&dropped) != MvDef::eOk) throw MvDef::eRecordRefused;
}
