/*
 * Adds a height and a width to the shared fields of a connection end and makes a flanged
 * rectangular joint from them. Placement comes from the base class, and the sizes follow its
 * fields in the record.
 */
#include "dataproduct/MvGeomDataRectJoint.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"
#include "joint/MvJointPList.h"
#include "product/VRectFlanged.h"

MV_DEFINE_CLASS(MvGeomDataRectJoint, "MvGeomDataRectJoint", "MvGeomDataJointBase")

void MvGeomDataRectJoint::InFields(MvFiler* filer) {
  MvGeomDataJointBase::InFields(filer);
  MvRecordRead::Read(filer, &Height);
  MvRecordRead::Read(filer, &Width);
}

void MvGeomDataRectJoint::OutFields(MvFiler* filer) {
  MvGeomDataJointBase::OutFields(filer);
  filer->WriteDouble(Height);
  filer->WriteDouble(Width);
}

MvGeomDataRectJoint* MvGeomDataRectJoint::Copy() const {
  return new MvGeomDataRectJoint(*this);
}

bool MvGeomDataRectJoint::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataJointBase::Serialize(filer, parameters);
  ExchangeParameter(filer, parameters, Height, "Height");
  ExchangeParameter(filer, parameters, Width, "Width");
  return true;
}

// A flanged end of the default flange settings; no system type is set.
bool MvGeomDataRectJoint::CreateJoints(MvJointPList* joints) {
  auto* joint = new VRectFlanged;
  // This call can change the marker as well, since a zero Rotation is filled in and kept.
  joint->situation = JointPlacement();
  // Height goes first, then width; swapping them would turn the end's cross-section.
  joint->dimension.Set(Height, Width);
  // The list takes the joint over, so it is filled in completely beforehand. The list pointer is
  // used without a null test.
  joints->Insert(joint);
  return true;
}
