/*
 * Files a wedge's position and extents after the fields of the base object and builds the solid as
 * the hull of six corners. The resolution is not used, since the wedge has no curved face.
 */
#include "dataproduct/MvGeomDataWedge.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"
#include "modeler/Body.h"
#include "product/MvBodyTransform.h"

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

// The right triangle P, P + sx·X, P + sz·Z swept along Y by sy.
bool MvGeomDataWedge::CreateLocalBody(AModeler::Body& body, unsigned int) {
  const AModeler::Point3d p = MvToModeler(Position);
  const AModeler::Vector3d x(Size.x, 0, 0), y(0, Size.y, 0), z(0, 0, Size.z);
  // Position (0,0,0) with Size (4,2,3) gives the triangle (0,0,0), (4,0,0), (0,0,3) and the same
  // three points at y = 2. The order of the corners does not matter to a hull.
  const AModeler::Point3d corners[6] = {p, p + x, p + z, p + y, p + x + y, p + z + y};
  body = AModeler::Body::convexHull(corners, 6);
  return true;
}
