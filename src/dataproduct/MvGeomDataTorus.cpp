/*
 * Files a torus's centre, axis direction and two radii after the fields of the base object and
 * builds its solid. Minor is filed before Major, but the modeler call takes Major first, so the
 * two orders must be kept apart.
 */
#include "dataproduct/MvGeomDataTorus.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"
#include "modeler/Body.h"
#include "product/MvBodyTransform.h"

MV_DEFINE_CLASS(MvGeomDataTorus, "MvGeomDataTorus", "MvGeomDataObject")

void MvGeomDataTorus::InFields(MvFiler* filer) {
  MvGeomDataObject::InFields(filer);
  MvRecordRead::Read(filer, &Center);
  MvRecordRead::Read(filer, &Normal);
  MvRecordRead::Read(filer, &Minor);
  MvRecordRead::Read(filer, &Major);
}

void MvGeomDataTorus::OutFields(MvFiler* filer) {
  MvGeomDataObject::OutFields(filer);
  filer->WriteItem(Center);
  filer->WriteItem(Normal);
  filer->WriteItem(Minor);
  filer->WriteItem(Major);
}

MvGeomDataTorus* MvGeomDataTorus::Copy() const {
  return new MvGeomDataTorus(*this);
}

bool MvGeomDataTorus::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataObject::Serialize(filer, parameters);
  ExchangeParameter(filer, parameters, Center, "Center");
  ExchangeParameter(filer, parameters, Normal, "Normal");
  ExchangeParameter(filer, parameters, Minor, "Minor");
  ExchangeParameter(filer, parameters, Major, "Major");
  return true;
}

// Twice the resolution around the ring, the resolution around the tube.
bool MvGeomDataTorus::CreateLocalBody(AModeler::Body& body, unsigned int resolution) {
  const int facets = static_cast<int>(resolution);
  // The axis is given by two points: Center (1,0,0) with Normal (0,0,1) gives the line through
  // (1,0,0) and (1,0,1). Normal must not be zero, or the two points coincide. The result replaces
  // what body held.
  body = AModeler::Body::torus(AModeler::Line3d(MvToModeler(Center), MvToModeler(Center + Normal)), Major, Minor,
                               2 * facets, facets);
  return true;
}
