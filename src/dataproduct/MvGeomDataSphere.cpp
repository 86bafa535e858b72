/*
 * Files a sphere's centre and radius after the fields of the base object and builds its solid with
 * the modeler. The filer calls pass no names, so InFields and OutFields must keep the same order.
 */
#include "dataproduct/MvGeomDataSphere.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"
#include "modeler/Body.h"
#include "product/MvBodyTransform.h"

MV_DEFINE_CLASS(MvGeomDataSphere, "MvGeomDataSphere", "MvGeomDataObject")

void MvGeomDataSphere::InFields(MvFiler* filer) {
  MvGeomDataObject::InFields(filer);
  MvRecordRead::Read(filer, &Center);
  MvRecordRead::Read(filer, &Radius);
}

void MvGeomDataSphere::OutFields(MvFiler* filer) {
  MvGeomDataObject::OutFields(filer);
  filer->WriteItem(Center);
  filer->WriteItem(Radius);
}

MvGeomDataSphere* MvGeomDataSphere::Copy() const {
  return new MvGeomDataSphere(*this);
}

bool MvGeomDataSphere::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataObject::Serialize(filer, parameters);
  ExchangeParameter(filer, parameters, Center, "Center");
  ExchangeParameter(filer, parameters, Radius, "Radius");
  return true;
}

bool MvGeomDataSphere::CreateLocalBody(AModeler::Body& body, unsigned int resolution) {
  // The assignment replaces whatever body held, unlike the sketch, which adds its face to it.
  body = AModeler::Body::sphere(MvToModeler(Center), Radius, static_cast<int>(resolution));
  return true;
}
