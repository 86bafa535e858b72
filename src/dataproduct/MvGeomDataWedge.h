// A geometry object of the shape tree: a wedge at Position with the extents Size along
// the local axes.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataWedge : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataWedge)

  MvGeomDataWedge() = default;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvGeomDataWedge* Copy() const override;
  bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) override;
  bool CreateLocalBody(AModeler::Body& body, unsigned int resolution) override;

  AcGePoint3d Position{0.0, 0.0, 0.0};
  AcGeVector3d Size{0.0, 0.0, 0.0};
};
