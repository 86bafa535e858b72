// A marker of the shape tree: a point at which the product may be inserted. It makes no
// solid.
#pragma once

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataInsertPoint : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataInsertPoint)

  MvGeomDataInsertPoint() = default;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvGeomDataInsertPoint* Copy() const override;
  bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) override;

  bool AllowRotate = true;
  AcGePoint3d Position{0.0, 0.0, 0.0};
  AcGeVector3d Direction{0.0, 0.0, 0.0};
  AcGeVector3d Rotation{0.0, 0.0, 0.0};
};
