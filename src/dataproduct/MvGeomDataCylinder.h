// A geometry object of the shape tree: a cylinder. Its filer record carries the axis
// between the two points, which reading ignores.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataCylinder : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataCylinder)

  MvGeomDataCylinder() = default;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvGeomDataCylinder* Copy() const override;
  bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) override;
  bool CreateLocalBody(AModeler::Body& body, unsigned int resolution) override;

  AcGePoint3d StartPoint{0.0, 0.0, 0.0};
  AcGePoint3d EndPoint{0.0, 0.0, 0.0};
  double Radius = 0.0;
};
