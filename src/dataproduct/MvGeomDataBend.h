// A geometry object of the shape tree: a circular bend segment. Its filer record holds
// the angle before the radius, and reading it makes the normal perpendicular to the
// bend's radial direction.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataBend : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataBend)

  MvGeomDataBend() = default;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvGeomDataBend* Copy() const override;
  bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) override;
  bool CreateLocalBody(AModeler::Body& body, unsigned int resolution) override;

  AcGePoint3d CenterCircle{0.0, 0.0, 0.0};  // centre of the section where the bend starts
  AcGePoint3d CenterBend{0.0, 0.0, 0.0};    // centre of the bend
  AcGeVector3d Normal{0.0, 0.0, 0.0};
  double Radius = 0.0;  // of the section
  double Angle = 0.0;   // of the bend, in radians
};
