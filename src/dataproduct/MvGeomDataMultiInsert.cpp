/*
 * Builds one operand and unites a moved copy of it into the result for each placement. The operand
 * is filed through MvGeomDataOperands, after the placement of the base.
 */
#include "dataproduct/MvGeomDataMultiInsert.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "dataproduct/MvGeomDataOperands.h"
#include "filing/MvRecordRead.h"
#include "modeler/Body.h"
#include "product/MvBodyTransform.h"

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
  // The copy constructor has copied the placements but only shares the operand, so the operand is
  // replaced by a copy of its own; otherwise a change through one insertion would show in the
  // other.
  copy->object = CopyOf(object);
  return copy;
}

bool MvGeomDataMultiInsert::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataObject::Serialize(filer, parameters);
  MvGeomDataOperands::Serialize(filer, parameters, object);
  return true;
}

// The operand is built once and copied for each placement.
bool MvGeomDataMultiInsert::CreateLocalBody(AModeler::Body& body, unsigned int resolution) {
  if (!object) return false;
  AModeler::Body operand;
  if (!object->CreateBody(operand, resolution)) return false;
  for (const MvSituation& at : placements) {
    // Each placement starts from the unmoved operand, since transform changes the body in place.
    // With a single reused body, shifts of 10 and 20 would put the second solid at 30. The
    // operand's own placement is already applied by its CreateBody.
    AModeler::Body copy(operand);
    copy.transform(MvToModeler(at.GetMatrix()));
    body += copy;
  }
  return true;
}
