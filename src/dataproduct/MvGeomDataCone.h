// A geometry object of the shape tree: a cone frustum. Its filer record carries the axis
// between the two points, which reading ignores.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataCone : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataCone)

  MvGeomDataCone() = default;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvGeomDataCone* Copy() const override;
  bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) override;
  bool CreateLocalBody(AModeler::Body& body, unsigned int resolution) override;

  AcGePoint3d StartPoint{0.0, 0.0, 0.0};
  AcGePoint3d EndPoint{0.0, 0.0, 0.0};
  double StartRadius = 0.0;
  double EndRadius = 0.0;
};
