#include "dataproduct/MvGeomDataMultiInsert.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "dataproduct/MvGeomDataOperands.h"
#include "filing/MvRecordRead.h"

MV_DEFINE_CLASS(MvGeomDataMultiInsert, "MvGeomDataMultiInsert", "MvGeomDataObject")

void MvGeomDataMultiInsert::InFields(MvFiler* filer) {
  MvGeomDataObject::InFields(filer);
  MvGeomDataOperands::Read(filer, object);
}

void MvGeomDataMultiInsert::OutFields(MvFiler* filer) {
  MvGeomDataObject::OutFields(filer);
  MvGeomDataOperands::Write(filer, object.get());
}

MvGeomDataMultiInsert* MvGeomDataMultiInsert::Copy() const {
  auto* copy = new MvGeomDataMultiInsert(*this);
  copy->object = CopyOf(object);
  return copy;
}

bool MvGeomDataMultiInsert::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataObject::Serialize(filer, parameters);
  MvGeomDataOperands::Serialize(filer, parameters, object);
  return true;
}
