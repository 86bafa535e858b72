/*
 * Stores a cylinder as two end points and one radius, and builds its solid. Its filer record
 * repeats the axis as a vector, so reading and writing must both keep that place between the end
 * point and the radius.
 */
#include "dataproduct/MvGeomDataCylinder.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"
#include "modeler/Body.h"
#include "product/MvBodyTransform.h"

MV_DEFINE_CLASS(MvGeomDataCylinder, "MvGeomDataCylinder", "MvGeomDataObject")

void MvGeomDataCylinder::InFields(MvFiler* filer) {
  MvGeomDataObject::InFields(filer);
  MvRecordRead::Read(filer, &StartPoint);
  MvRecordRead::Read(filer, &EndPoint);
  // A local takes the stored axis and is then dropped; the points alone decide the direction, even
  // if the record's vector disagrees with them.
  AcGeVector3d axis;
  MvRecordRead::Read(filer, &axis);
  MvRecordRead::Read(filer, &Radius);
}

void MvGeomDataCylinder::OutFields(MvFiler* filer) {
  MvGeomDataObject::OutFields(filer);
  filer->WritePoint(StartPoint);
  filer->WritePoint(EndPoint);
  filer->WriteVector(EndPoint - StartPoint);
  filer->WriteDouble(Radius);
}

MvGeomDataCylinder* MvGeomDataCylinder::Copy() const {
  return new MvGeomDataCylinder(*this);
}

bool MvGeomDataCylinder::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataObject::Serialize(filer, parameters);
  ExchangeParameter(filer, parameters, StartPoint, "StartPoint");
  ExchangeParameter(filer, parameters, EndPoint, "EndPoint");
  ExchangeParameter(filer, parameters, Radius, "Radius");
  return true;
}

bool MvGeomDataCylinder::CreateLocalBody(AModeler::Body& body, unsigned int resolution) {
  const AcGeVector3d axis = EndPoint - StartPoint;
  // The modeler gets this axis as well as the line, so a zero length is turned away before either
  // is used.
  if (axis.length() == 0) return false;
  body = AModeler::Body::cylinder(AModeler::Line3d(MvToModeler(StartPoint), MvToModeler(EndPoint)), MvToModeler(axis),
                                  Radius, static_cast<int>(resolution));
  return true;
}
