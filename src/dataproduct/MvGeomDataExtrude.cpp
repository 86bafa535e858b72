/*
 * Turns the outline of a sketch into a solid by sweeping it along a vector. The vector and an
 * angle join the sketch's own fields in the record and the XML form, and each override lets the
 * sketch handle its part first. The solid comes out in local coordinates, so placing it is left to
 * the caller.
 */
#include "dataproduct/MvGeomDataExtrude.h"

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"
#include "modeler/Body.h"
#include "product/MvBodyTransform.h"

MV_DEFINE_CLASS(MvGeomDataExtrude, "MvGeomDataExtrude", "MvGeomDataSketch")

void MvGeomDataExtrude::InFields(MvFiler* filer) {
  MvGeomDataSketch::InFields(filer);
  // The record carries no field names, so these reads must keep the order of the writes in
  // OutFields.
  MvRecordRead::Read(filer, &ExtDirection);
  MvRecordRead::Read(filer, &Angle);
}

void MvGeomDataExtrude::OutFields(MvFiler* filer) {
  MvGeomDataSketch::OutFields(filer);
  filer->WriteVector(ExtDirection);
  filer->WriteDouble(Angle);
}

MvGeomDataExtrude* MvGeomDataExtrude::Copy() const {
  return new MvGeomDataExtrude(*this);
}

bool MvGeomDataExtrude::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataSketch::Serialize(filer, parameters);
  ExchangeParameter(filer, parameters, ExtDirection, "ExtDirection");
  ExchangeParameter(filer, parameters, Angle, "Angle");
  return true;
}

bool MvGeomDataExtrude::CreateLocalBody(AModeler::Body& body, unsigned int resolution) {
  Profile profile;
  // A refused outline leaves body untouched. Success must mean at least one point, because front()
  // is taken from the points below.
  if (!MakeProfile(profile, resolution)) return false;
  body = AModeler::Body::extrusion(profile.points.data(), profile.vertices.data(), profile.count(), MvToModeler(Normal),
                                   MvToModeler(ExtDirection), profile.points.front(), 1.0, Angle);
  return true;
}
