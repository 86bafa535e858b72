/*
 * Makes a terminal's one joint from a stored shape, two sizes and a situation. Reading fills that
 * record after the flow controller's part and then builds the joint from it. The centre and
 * heights come from joint 0 and not from the record, so a changed record shows in them only after
 * UpdateJointStructure.
 */
#include "products/terminal/VGenericTerminal.h"

#include <memory>

#include "filing/MvDimension.h"
#include "joint/MvJoint.h"
#include "joint/VCircEnd.h"
#include "joint/VFlatOvalEnd.h"
#include "product/VRectFlanged.h"
#include "products/rectangular/MvRectJoints.h"

MV_DEFINE_CLASS(VGenericTerminal, "VGenericTerminal", "VFlowControler")

namespace {

// A new joint of the record's shape and sizes at the record's situation.
std::unique_ptr<MvJoint> NewGenericJoint(const GenericJointRecord& record) {
  std::unique_ptr<MvJoint> joint;
  if (record.shape == GenericJointRecord::CircularEnd) {
    auto circular = std::make_unique<VCircEnd>();
    circular->dimension.Set(record.size1);
    joint = std::move(circular);
  } else if (record.shape == GenericJointRecord::FlatOvalEnd) {
    auto flatOval = std::make_unique<VFlatOvalEnd>();
    flatOval->dimension.Set(record.size1, record.size2);
    joint = std::move(flatOval);
  } else {
    // This branch also takes shape values outside the enum, such as an unexpected one read from a
    // record, so the function never returns an empty pointer.
    auto flanged = std::make_unique<VRectFlanged>();
    flanged->dimension.Set(record.size1, record.size2);
    joint = std::move(flanged);
  }
  joint->situation = record.situation;
  return joint;
}

}  // namespace

VGenericTerminal::VGenericTerminal() { VGenericTerminal::Initialize(); }

void VGenericTerminal::Initialize() { ResetJoints<VRectFlanged>(joints); }

std::array<MvCircField, 4> VGenericTerminal::Fields() {
  // The fields have no names, so they are filed without being named parameters; their order is the
  // record's.
  return {MvCircField::Real(nullptr, jointRecord.size1), MvCircField::Real(nullptr, jointRecord.size2),
          MvCircField::Int(jointRecord.shape), MvCircField::Place(jointRecord.situation)};
}

void VGenericTerminal::InFields(MvFiler* filer) {
  VFlowControler::InFields(filer);
  ReadCircFields(filer, version, Fields());
  UpdateJointStructure();
}

void VGenericTerminal::OutFields(MvFiler* filer) {
  VFlowControler::OutFields(filer);
  WriteCircFields(filer, Fields());
}

AcGePoint3d VGenericTerminal::GetCenter() { return GetGlobalJointPosition(0); }

double VGenericTerminal::GetLocalHeight(HeightLocation location) {
  const MvJointPList& list = joints;
  MvJoint* joint = list[0u];
  const MvDimension* section = joint ? joint->GetDimension() : nullptr;
  // A section 300 high gives 150 to either side of the origin.
  return section ? SymmetricLocalHeight(location, section->GetHeight() / 2) : 0.0;
}

void VGenericTerminal::UpdateJointStructure() {
  std::unique_ptr<MvJoint> joint = NewGenericJoint(jointRecord);
  // Insert is tried only if Replace fails. Once either succeeds the list owns the joint, so the
  // pointer lets go of it; if both fail, the pointer deletes it.
  if (joints.Replace(0, joint.get()) || joints.Insert(joint.get(), 0)) joint.release();
}
