/*
 * Cuts the solid of one operand by a plane given as a point and a normal. The record holds the
 * operand before the plane, whereas the XML form handles the plane first. A missing or failing
 * operand means no solid.
 */
#include "dataproduct/MvGeomDataPlaneCut.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "dataproduct/MvGeomDataOperands.h"
#include "filing/MvRecordRead.h"
#include "modeler/Body.h"
#include "product/MvBodyTransform.h"

MV_DEFINE_CLASS(MvGeomDataPlaneCut, "MvGeomDataPlaneCut", "MvGeomDataObject")

void MvGeomDataPlaneCut::InFields(MvFiler* filer) {
  MvGeomDataObject::InFields(filer);
  MvGeomDataOperands::Read(filer, object);
  MvRecordRead::Read(filer, &Point);
  MvRecordRead::Read(filer, &Normal);
}

void MvGeomDataPlaneCut::OutFields(MvFiler* filer) {
  MvGeomDataObject::OutFields(filer);
  MvGeomDataOperands::Write(filer, object.get());
  filer->WritePoint(Point);
  filer->WriteVector(Normal);
}

MvGeomDataPlaneCut* MvGeomDataPlaneCut::Copy() const {
  auto* copy = new MvGeomDataPlaneCut(*this);
  // The copy gets its own operand instead of sharing this one.
  copy->object = CopyOf(object);
  return copy;
}

bool MvGeomDataPlaneCut::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataObject::Serialize(filer, parameters);
  ExchangeParameter(filer, parameters, Point, "Point");
  ExchangeParameter(filer, parameters, Normal, "Normal");
  // The operand must come last. Its class is taken from the first child element, so a "Point" or
  // "Normal" element still standing in front would hide it; the exchanges above consume those.
  MvGeomDataOperands::Serialize(filer, parameters, object);
  return true;
}

bool MvGeomDataPlaneCut::CreateLocalBody(AModeler::Body& body, unsigned int resolution) {
  const AModeler::Plane plane(MvToModeler(Point), MvToModeler(Normal));
  if (!object) return false;
  AModeler::Body operand;
  // CreateBody applies the operand's placement, so the cut happens in this object's coordinates,
  // which are also those of Point and Normal.
  if (!object->CreateBody(operand, resolution)) return false;
  body = std::move(operand);
  body.section(plane, AModeler::keepInputBodiesWhenBooleanOperationsFail);
  return true;
}
