/*
 * Stores a cone frustum as two end points with a radius at each, and builds its solid. The filer
 * record has an additional axis vector between the points and the radii, which the XML form lacks.
 */
#include "dataproduct/MvGeomDataCone.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"
#include "modeler/Body.h"
#include "product/MvBodyTransform.h"

MV_DEFINE_CLASS(MvGeomDataCone, "MvGeomDataCone", "MvGeomDataObject")

void MvGeomDataCone::InFields(MvFiler* filer) {
  MvGeomDataObject::InFields(filer);
  MvRecordRead::Read(filer, &StartPoint);
  MvRecordRead::Read(filer, &EndPoint);
  // The vector is read only to move the filer past it; without this step the radii would be read
  // from the wrong place in the record.
  AcGeVector3d axis;
  MvRecordRead::Read(filer, &axis);
  MvRecordRead::Read(filer, &StartRadius);
  MvRecordRead::Read(filer, &EndRadius);
}

void MvGeomDataCone::OutFields(MvFiler* filer) {
  MvGeomDataObject::OutFields(filer);
  filer->WritePoint(StartPoint);
  filer->WritePoint(EndPoint);
  // The axis is derived afresh from the points: (0,0,1) to (0,0,5) writes (0,0,4).
  filer->WriteVector(EndPoint - StartPoint);
  filer->WriteDouble(StartRadius);
  filer->WriteDouble(EndRadius);
}

MvGeomDataCone* MvGeomDataCone::Copy() const {
  return new MvGeomDataCone(*this);
}

bool MvGeomDataCone::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataObject::Serialize(filer, parameters);
  ExchangeParameter(filer, parameters, StartPoint, "StartPoint");
  ExchangeParameter(filer, parameters, EndPoint, "EndPoint");
  ExchangeParameter(filer, parameters, StartRadius, "StartRadius");
  ExchangeParameter(filer, parameters, EndRadius, "EndRadius");
  return true;
}

bool MvGeomDataCone::CreateLocalBody(AModeler::Body& body, unsigned int resolution) {
  // Coinciding end points give the cone no direction, so body is left alone.
  if ((EndPoint - StartPoint).length() == 0) return false;
  body = AModeler::Body::cone(AModeler::Line3d(MvToModeler(StartPoint), MvToModeler(EndPoint)), StartRadius, EndRadius,
                              static_cast<int>(resolution));
  return true;
}
