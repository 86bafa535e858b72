#include "dataproduct/MvGeomDataRevolve.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"

MV_DEFINE_CLASS(MvGeomDataRevolve, "MvGeomDataRevolve", "MvGeomDataSketch")

void MvGeomDataRevolve::InFields(MvFiler* filer) {
  MvGeomDataSketch::InFields(filer);
  MvRecordRead::Read(filer, &AxisStart);
  MvRecordRead::Read(filer, &AxisEnd);
  MvRecordRead::Read(filer, &Angle);
}

void MvGeomDataRevolve::OutFields(MvFiler* filer) {
  MvGeomDataSketch::OutFields(filer);
  filer->WritePoint(AxisStart);
  filer->WritePoint(AxisEnd);
  filer->WriteDouble(Angle);
}

MvGeomDataRevolve* MvGeomDataRevolve::Copy() const {
  return new MvGeomDataRevolve(*this);
}

bool MvGeomDataRevolve::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataSketch::Serialize(filer, parameters);
  ExchangeParameter(filer, parameters, AxisStart, "AxisStart");
  ExchangeParameter(filer, parameters, AxisEnd, "AxisEnd");
  ExchangeParameter(filer, parameters, Angle, "Angle");
  return true;
}
