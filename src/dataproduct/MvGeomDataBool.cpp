/*
 * Stores two operand shapes with an operation code and combines their solids when a body is asked
 * for. The filer record holds the base part, both operands and then the code, while the XML form
 * puts the code before the operands.
 */
#include "dataproduct/MvGeomDataBool.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "dataproduct/MvGeomDataOperands.h"
#include "filing/MvRecordRead.h"
#include "modeler/Body.h"

MV_DEFINE_CLASS(MvGeomDataBool, "MvGeomDataBool", "MvGeomDataObject")

void MvGeomDataBool::InFields(MvFiler* filer) {
  MvGeomDataObject::InFields(filer);
  MvGeomDataOperands::Read(filer, first);
  MvGeomDataOperands::Read(filer, second);
  MvRecordRead::Read(filer, &Type);
}

void MvGeomDataBool::OutFields(MvFiler* filer) {
  MvGeomDataObject::OutFields(filer);
  MvGeomDataOperands::Write(filer, first.get());
  MvGeomDataOperands::Write(filer, second.get());
  filer->WriteInt(Type);
}

MvGeomDataBool* MvGeomDataBool::Copy() const {
  // The copy constructor leaves both objects holding the same operands, so each is replaced by a
  // copy before the result is handed out.
  auto* copy = new MvGeomDataBool(*this);
  copy->first = CopyOf(first);
  copy->second = CopyOf(second);
  return copy;
}

bool MvGeomDataBool::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataObject::Serialize(filer, parameters);
  ExchangeParameter(filer, nullptr, Type, "Type");
  MvGeomDataOperands::Serialize(filer, parameters, first);
  MvGeomDataOperands::Serialize(filer, parameters, second);
  return true;
}

bool MvGeomDataBool::CreateLocalBody(AModeler::Body& body, unsigned int resolution) {
  if (!first || !second) return false;
  AModeler::Body a;
  if (!first->CreateBody(a, resolution)) return false;
  AModeler::Body b;
  if (!second->CreateBody(b, resolution)) return false;
  // Up to here body is untouched, so a missing or failing operand leaves the caller's solid as it
  // was.
  body = std::move(a);
  switch (Type) {
    case 0:
      body += b;
      return true;
    case 1:
      body *= b;
      return true;
    case 2:
      body -= b;
      return true;
    default:
      return false;
  }
}
