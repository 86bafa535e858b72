/*
 * Stores a circular connection end and turns it into a joint for a product's joint list. The base
 * class's fields come first in the record and in the XML form, and CreateJoints also draws on them
 * for the placement and the system class.
 */
#include "dataproduct/MvGeomDataCircJoint.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"
#include "joint/MvJointPList.h"
#include "joint/VCircFemale.h"
#include "joint/VCircMale.h"

MV_DEFINE_CLASS(MvGeomDataCircJoint, "MvGeomDataCircJoint", "MvGeomDataJointBase")

void MvGeomDataCircJoint::InFields(MvFiler* filer) {
  MvGeomDataJointBase::InFields(filer);
  MvRecordRead::Read(filer, &Dimension);
  MvRecordRead::Read(filer, &Connection);
}

void MvGeomDataCircJoint::OutFields(MvFiler* filer) {
  MvGeomDataJointBase::OutFields(filer);
  filer->WriteDouble(Dimension);
  filer->WriteString(Connection);
}

MvGeomDataCircJoint* MvGeomDataCircJoint::Copy() const {
  return new MvGeomDataCircJoint(*this);
}

bool MvGeomDataCircJoint::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataJointBase::Serialize(filer, parameters);
  ExchangeParameter(filer, parameters, Dimension, "Dimension");
  ExchangeParameter(filer, nullptr, Connection, "Connection");
  return true;
}

// "Female", in exactly this case, makes a female end, every other text a male one; the
// system type is the text of the end's own system class.
bool MvGeomDataCircJoint::CreateJoints(MvJointPList* joints) {
  // The cast gives both branches of the conditional a common type; pointers to two sibling classes
  // would not convert to each other.
  MvCircJoint* joint = Connection == "Female" ? static_cast<MvCircJoint*>(new VCircFemale) : new VCircMale;
  joint->situation = JointPlacement();
  joint->dimension.Set(Dimension);
  // Going through the system type and back stores that type's own text instead of SystemClass as
  // it was read.
  joint->systemType = SystemTypeToText(SystemTypeFromText(SystemClass));
  joints->Insert(joint);
  return true;
}
