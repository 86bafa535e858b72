// A geometry object of the shape tree: an outline extruded along ExtDirection (its
// length too), Angle passed to the modeler's extrusion.
#pragma once

#include "dataproduct/MvGeomDataSketch.h"

class MvGeomDataExtrude : public MvGeomDataSketch {
  MV_DECLARE_CLASS(MvGeomDataExtrude)

  MvGeomDataExtrude() = default;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvGeomDataExtrude* Copy() const override;
  bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) override;
  bool CreateLocalBody(AModeler::Body& body, unsigned int resolution) override;

  AcGeVector3d ExtDirection{0.0, 0.0, 0.0};
  double Angle = 0.0;
};
