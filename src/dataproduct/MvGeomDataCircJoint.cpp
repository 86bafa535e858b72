#include "dataproduct/MvGeomDataCircJoint.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"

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
