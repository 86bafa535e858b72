/*
 * Turns the outline of a sketch about an axis given by two points. The axis and angle follow the
 * sketch's fields in both filing forms. Building can change the stored angle, so it is not a
 * read-only step.
 */
#include "dataproduct/MvGeomDataRevolve.h"

#include <algorithm>

#include "dataproduct/MvGeomDataExchange.h"
#include "filing/MvRecordRead.h"
#include "modeler/Body.h"
#include "product/MvBodyTransform.h"

MV_DEFINE_CLASS(MvGeomDataRevolve, "MvGeomDataRevolve", "MvGeomDataSketch")

void MvGeomDataRevolve::InFields(MvFiler* filer) {
  MvGeomDataSketch::InFields(filer);
  MvRecordRead::Read(filer, &AxisStart);
  MvRecordRead::Read(filer, &AxisEnd);
  MvRecordRead::Read(filer, &Angle);
}

void MvGeomDataRevolve::OutFields(MvFiler* filer) {
  MvGeomDataSketch::OutFields(filer);
  filer->WritePoint(AxisStart);
  filer->WritePoint(AxisEnd);
  filer->WriteDouble(Angle);
}

MvGeomDataRevolve* MvGeomDataRevolve::Copy() const {
  return new MvGeomDataRevolve(*this);
}

bool MvGeomDataRevolve::Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) {
  MvGeomDataSketch::Serialize(filer, parameters);
  ExchangeParameter(filer, parameters, AxisStart, "AxisStart");
  ExchangeParameter(filer, parameters, AxisEnd, "AxisEnd");
  ExchangeParameter(filer, parameters, Angle, "Angle");
  return true;
}

// The angle is held to one turn either way, and the node keeps the held value.
bool MvGeomDataRevolve::CreateLocalBody(AModeler::Body& body, unsigned int resolution) {
  constexpr double kTurn = 6.283185307179586;
  // Loading stores the angle as it is; it is limited only here. An angle of 7.0 becomes about
  // 6.283 and -10.0 about -6.283, while 3.0 stays. This happens before the outline is made, so the
  // limited value remains even when the outline is refused, and later writes file it.
  Angle = std::clamp(Angle, -kTurn, kTurn);
  Profile profile;
  if (!MakeProfile(profile, resolution)) return false;
  // The resolution is used twice: for the curves of the outline in MakeProfile and for the steps
  // of the revolution here.
  body = AModeler::Body::axisRevolution(profile.points.data(), profile.vertices.data(), profile.count(),
                                        MvToModeler(Normal), AModeler::Line3d(MvToModeler(AxisStart), MvToModeler(AxisEnd)),
                                        Angle, static_cast<int>(resolution));
  return true;
}
