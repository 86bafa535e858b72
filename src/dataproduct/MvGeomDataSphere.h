// A geometry object of the shape tree: a sphere.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataSphere : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataSphere)

  MvGeomDataSphere() = default;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  // The copy is made with new, and the caller takes ownership.
  MvGeomDataSphere* Copy() const override;
  bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) override;
  bool CreateLocalBody(AModeler::Body& body, unsigned int resolution) override;

  // Until a read sets them, the sphere has radius 0 at the local origin.
  AcGePoint3d Center{0.0, 0.0, 0.0};
  double Radius = 0.0;
};
