#include "dataproduct/MvGeomDataWedge.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"

MV_DEFINE_CLASS(MvGeomDataWedge, "MvGeomDataWedge", "MvGeomDataObject")

void MvGeomDataWedge::InFields(MvFiler* filer) {
  MvGeomDataObject::InFields(filer);
  MvRecordRead::Read(filer, &Position);
  MvRecordRead::Read(filer, &Size);
}

void MvGeomDataWedge::OutFields(MvFiler* filer) {
  MvGeomDataObject::OutFields(filer);
  filer->WriteItem(Position);
  filer->WriteItem(Size);
}

MvGeomDataWedge* MvGeomDataWedge::Copy() const {
  return new MvGeomDataWedge(*this);
}

bool MvGeomDataWedge::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataObject::Serialize(filer, parameters);
  ExchangeParameter(filer, parameters, Position, "Position");
  ExchangeParameter(filer, parameters, Size, "Size");
  return true;
}
