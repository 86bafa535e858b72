// A geometry object of the shape tree: a torus about Normal, Minor the radius of its tube
// and Major that of its centre circle.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataTorus : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataTorus)

  MvGeomDataTorus() = default;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvGeomDataTorus* Copy() const override;
  bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) override;
  bool CreateLocalBody(AModeler::Body& body, unsigned int resolution) override;

  AcGePoint3d Center{0.0, 0.0, 0.0};
  AcGeVector3d Normal{0.0, 0.0, 0.0};
  double Minor = 0.0;
  double Major = 0.0;
};
