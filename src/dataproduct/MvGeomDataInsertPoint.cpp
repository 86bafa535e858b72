/*
 * Files, copies and exchanges a position with two direction vectors and a flag. It has no
 * CreateLocalBody or CreateJoints of its own, so the refusals of the base apply and it adds
 * neither a solid nor a joint.
 */
#include "dataproduct/MvGeomDataInsertPoint.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"

MV_DEFINE_CLASS(MvGeomDataInsertPoint, "MvGeomDataInsertPoint", "MvGeomDataObject")

void MvGeomDataInsertPoint::InFields(MvFiler* filer) {
  // The base reads its placement first; Position is a separate value and does not replace it.
  MvGeomDataObject::InFields(filer);
  MvRecordRead::Read(filer, &Position);
  MvRecordRead::Read(filer, &Direction);
  MvRecordRead::Read(filer, &Rotation);
  MvRecordRead::Read(filer, &AllowRotate);
}

void MvGeomDataInsertPoint::OutFields(MvFiler* filer) {
  MvGeomDataObject::OutFields(filer);
  // The order of these writes is the record's layout, not the order of declaration: AllowRotate is
  // declared first but filed last, and InFields reads it last.
  filer->WriteItem(Position);
  filer->WriteItem(Direction);
  filer->WriteItem(Rotation);
  filer->WriteItem(AllowRotate);
}

MvGeomDataInsertPoint* MvGeomDataInsertPoint::Copy() const {
  return new MvGeomDataInsertPoint(*this);
}

bool MvGeomDataInsertPoint::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataObject::Serialize(filer, parameters);
  ExchangeParameter(filer, parameters, Position, "Position");
  ExchangeParameter(filer, parameters, Direction, "Direction");
  ExchangeParameter(filer, parameters, Rotation, "Rotation");
  ExchangeParameter(filer, parameters, AllowRotate, "AllowRotate");
  return true;
}
