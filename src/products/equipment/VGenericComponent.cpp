/*
 * Turns the two stored end records into joints 0 and 1 and answers questions about the component's
 * geometry. The insertion test reads the records, while the height and the centre read the joints,
 * so the two agree only after UpdateJointStructure has run following a change to jointData.
 * InFields does this itself once both records are in.
 */
#include "products/equipment/VGenericComponent.h"

#include <utility>

#include "filing/MvFiler.h"
#include "filing/MvRecordRead.h"
#include "filing/MvDimension.h"
#include "joint/MvJoint.h"
#include "products/equipment/MvStoredJoint.h"
#include "products/rectangular/RectFlangedEnds.h"
#include "util/MvGe.h"

MV_DEFINE_CLASS(VGenericComponent, "VGenericComponent", "VFlowControler")

using MvRecordRead::Read;

VGenericComponent::VGenericComponent() { VGenericComponent::Initialize(); }

void VGenericComponent::Initialize() { MakeFlangedEnds(joints); }

void VGenericComponent::UpdateJointStructure() {
  for (int index = 0; index < 2; ++index) {
    const MvGenericJointData& data = jointData[static_cast<std::size_t>(index)];
    MvJoint* joint = NewStoredShapeJoint(data.shape, data.size1, data.size2, data.situation);
    // When Replace reports false the same new joint is inserted at the index instead.
    if (!joints.Replace(index, joint)) joints.Insert(joint, index);
  }
}

bool VGenericComponent::IsInsertable() {
  const MvGenericJointData& first = jointData[0];
  const MvGenericJointData& second = jointData[1];
  if (first.shape != second.shape) return false;
  MvSituation facing = second.situation;
  // Gives both ends one origin, so that the test below judges their directions and not the
  // distance between them.
  facing.origin = first.situation.origin;
  if (!facing.IsOppositeTo(first.situation, 0)) return false;
  // Checks the order of the ends as well: with origins (0, 0, 0) and (300, 0, 0) and a second x
  // axis of (-1, 0, 0) it fails, because that axis points back at the first end.
  return MvGe::IsEqual(second.situation.origin - first.situation.origin, second.situation.xAxis);
}

double VGenericComponent::GetLocalHeight(HeightLocation location) {
  MvJoint* joint = std::as_const(joints)[0u];
  const MvDimension* dimension = joint != nullptr ? joint->GetDimension() : nullptr;
  if (dimension == nullptr) return 0.0;
  const double half = dimension->GetHeight() / 2;
  switch (location) {
    case eTop:
      return half;
    case eBottom:
      return -half;
    default:
      return 0.0;
  }
}

AcGePoint3d VGenericComponent::GetCenter() {
  const auto at = [this](unsigned index) {
    const MvJoint* joint = std::as_const(joints)[index];
    // A missing joint counts as the local origin: with only joint 1, at (400, 0, 0), the middle is
    // (200, 0, 0) before the matrix is applied.
    return joint != nullptr ? joint->situation.origin : AcGePoint3d(0, 0, 0);
  };
  return GetMatrix() * MvGe::MiddlePoint(at(0), at(1));
}

void VGenericComponent::OutFields(MvFiler* filer) {
  VFlowControler::OutFields(filer);
  for (const MvGenericJointData& data : jointData) {
    filer->WriteItem(data.size1);
    filer->WriteItem(data.size2);
    filer->WriteItem(static_cast<int>(data.shape));
    filer->WriteItem(data.situation);
  }
}

void VGenericComponent::InFields(MvFiler* filer) {
  VFlowControler::InFields(filer);
  // Both records are read before either is taken, so a failure in the second does not leave a
  // mixed pair.
  std::array<MvGenericJointData, 2> read;
  for (MvGenericJointData& data : read) {
    int shape = 0;
    Read(filer, &data.size1);
    Read(filer, &data.size2);
    Read(filer, &shape);
    Read(filer, &data.situation);
    data.shape = shape;
  }
  jointData = read;
  UpdateJointStructure();
}
