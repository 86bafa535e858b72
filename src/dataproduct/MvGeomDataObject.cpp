#include "dataproduct/MvGeomDataObject.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"

MV_DEFINE_CLASS(MvGeomDataObject, "MvGeomDataObject", "MvObject")

void MvGeomDataObject::InFields(MvFiler* filer) {
  MvRecordRead::Read(filer, &placement);
}

void MvGeomDataObject::OutFields(MvFiler* filer) {
  filer->WriteSituation(placement);
}

MvGeomDataObject* MvGeomDataObject::Copy() const {
  return new MvGeomDataObject(*this);
}

bool MvGeomDataObject::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  ExchangeParameter(filer, parameters, placement.origin, "Origin");
  ExchangeParameter(filer, parameters, placement.xAxis, "Vector");
  ExchangeParameter(filer, parameters, placement.yAxis, "RotVector");
  return true;
}
