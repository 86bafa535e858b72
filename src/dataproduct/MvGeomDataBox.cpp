/*
 * Reads, writes and copies a box and builds its solid from one corner point and the extents. Both
 * stored forms begin with the base class's part, and InFields has to read in the order in which
 * OutFields writes.
 */
#include "dataproduct/MvGeomDataBox.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"
#include "modeler/Body.h"
#include "product/MvBodyTransform.h"

MV_DEFINE_CLASS(MvGeomDataBox, "MvGeomDataBox", "MvGeomDataObject")

void MvGeomDataBox::InFields(MvFiler* filer) {
  MvGeomDataObject::InFields(filer);
  MvRecordRead::Read(filer, &Position);
  MvRecordRead::Read(filer, &Size);
}

void MvGeomDataBox::OutFields(MvFiler* filer) {
  MvGeomDataObject::OutFields(filer);
  filer->WriteItem(Position);
  filer->WriteItem(Size);
}

MvGeomDataBox* MvGeomDataBox::Copy() const {
  return new MvGeomDataBox(*this);
}

bool MvGeomDataBox::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataObject::Serialize(filer, parameters);
  ExchangeParameter(filer, parameters, Position, "Position");
  ExchangeParameter(filer, parameters, Size, "Size");
  return true;
}

// The resolution is ignored, since a box has only flat faces and needs no facets to approximate a
// curve.
bool MvGeomDataBox::CreateLocalBody(AModeler::Body& body, unsigned int) {
  body = AModeler::Body::box(MvToModeler(Position), MvToModeler(Size));
  return true;
}
