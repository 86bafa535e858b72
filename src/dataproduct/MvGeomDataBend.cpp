#include "dataproduct/MvGeomDataBend.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"
#include "modeler/Body.h"
#include "product/MvBodyTransform.h"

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

// Elbow pieces about the axis through CenterBend perpendicular to Normal and to the line
// from CenterCircle to CenterBend; beyond 3.14 radians (not π) two pieces of half the
// angle, since one elbow turns by less than half a turn.
bool MvGeomDataBend::CreateLocalBody(AModeler::Body& body, unsigned int resolution) {
  AcGePoint3d start = CenterCircle;
  const AcGeVector3d axis = Normal.crossProduct(CenterBend - CenterCircle);
  if (axis.length() == 0) return false;
  double step = Angle;
  int pieces = 1;
  if (Angle > 3.14 || Angle < -3.14) {
    step = Angle / 2;
    pieces = 2;
  }
  AcGeMatrix3d turn;
  turn.setToRotation(step, axis, CenterBend);
  const int facets = static_cast<int>(resolution);
  for (int i = 0; i < pieces; ++i) {
    if (i > 0) start.transformBy(turn);
    const AcGePoint3d end = AcGePoint3d(start).transformBy(turn);
    const AModeler::Body piece = AModeler::Body::reducingElbow(MvToModeler(CenterBend), MvToModeler(start),
                                                               MvToModeler(end), Radius, Radius, facets, facets);
    if (i == 0) body = piece;
    else body += piece;
  }
  return true;
}
