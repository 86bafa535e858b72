#include "dataproduct/MvGeomDataBend.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"

MV_DEFINE_CLASS(MvGeomDataBend, "MvGeomDataBend", "MvGeomDataObject")

void MvGeomDataBend::InFields(MvFiler* filer) {
  MvGeomDataObject::InFields(filer);
  MvRecordRead::Read(filer, &CenterCircle);
  MvRecordRead::Read(filer, &CenterBend);
  MvRecordRead::Read(filer, &Normal);
  MvRecordRead::Read(filer, &Angle);
  MvRecordRead::Read(filer, &Radius);
  // The unit vector in the plane of the radial direction and the stored normal that is
  // perpendicular to the radial direction; zero when the centres coincide or the
  // normal is parallel to the radial direction.
  const AcGeVector3d radial = (CenterBend - CenterCircle).normal();
  const AcGeVector3d side = radial.crossProduct(Normal).normal();
  Normal = side.crossProduct(radial);
}

void MvGeomDataBend::OutFields(MvFiler* filer) {
  MvGeomDataObject::OutFields(filer);
  filer->WriteItem(CenterCircle);
  filer->WriteItem(CenterBend);
  filer->WriteItem(Normal);
  filer->WriteItem(Angle);
  filer->WriteItem(Radius);
}

MvGeomDataBend* MvGeomDataBend::Copy() const {
  return new MvGeomDataBend(*this);
}

bool MvGeomDataBend::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataObject::Serialize(filer, parameters);
  ExchangeParameter(filer, parameters, CenterCircle, "CenterCircle");
  ExchangeParameter(filer, parameters, CenterBend, "CenterBend");
  ExchangeParameter(filer, parameters, Normal, "Normal");
  ExchangeParameter(filer, parameters, Radius, "Radius");
  ExchangeParameter(filer, parameters, Angle, "Angle");
  return true;
}
