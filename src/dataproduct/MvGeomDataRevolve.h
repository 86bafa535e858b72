// A geometry object of the shape tree: an outline revolved by Angle (radians) about the
// axis from AxisStart to AxisEnd.
#pragma once

#include "dataproduct/MvGeomDataSketch.h"

class MvGeomDataRevolve : public MvGeomDataSketch {
  MV_DECLARE_CLASS(MvGeomDataRevolve)

  MvGeomDataRevolve() = default;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvGeomDataRevolve* Copy() const override;
  bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) override;
  bool CreateLocalBody(AModeler::Body& body, unsigned int resolution) override;

  AcGePoint3d AxisStart{0.0, 0.0, 0.0};
  AcGePoint3d AxisEnd{0.0, 0.0, 0.0};
  double Angle = 0.0;
};
