/*
 * Chooses the joint kinds of a reducer and passes that choice to the reducing piece as a function.
 */
#include "products/circular/VCircReducer.h"

#include "joint/VCircFemale.h"
#include "joint/VCircMale.h"

MV_DEFINE_CLASS(VCircReducer, "VCircReducer", "VProduct")

namespace {

void MakeReducerJoints(MvJointPList& joints, std::int32_t jointType) {
  joints.SetSize(2);
  // Each end tests for a different value, so type 1 fails both tests and gives a female joint 0
  // and a male joint 1.
  joints[0u] = jointType == 0 ? NewCircJoint<VCircMale>() : NewCircJoint<VCircFemale>();
  joints[1u] = jointType == 2 ? NewCircJoint<VCircFemale>() : NewCircJoint<VCircMale>();
}

}  // namespace

VCircReducer::VCircReducer() : MvCircReducingPiece(MakeReducerJoints) {}

VCircReducer::VCircReducer(double diameter1, double diameter2, double length, JointType type)
    : MvCircReducingPiece(MakeReducerJoints, diameter1, diameter2, length, type) {}
