// A geometry object of the shape tree: a box at Position with the extents Size along
// the local axes.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataBox : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataBox)

  MvGeomDataBox() = default;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvGeomDataBox* Copy() const override;
  bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) override;
  bool CreateLocalBody(AModeler::Body& body, unsigned int resolution) override;

  AcGePoint3d Position{0.0, 0.0, 0.0};
  AcGeVector3d Size{0.0, 0.0, 0.0};
};
