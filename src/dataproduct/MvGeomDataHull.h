// A geometry object of the shape tree: the convex hull of points.
#pragma once

#include <vector>

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataHull : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataHull)

  MvGeomDataHull() = default;
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvGeomDataHull* Copy() const override;
  bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) override;
  bool CreateLocalBody(AModeler::Body& body, unsigned int resolution) override;

  std::vector<AcGePoint3d> points;
};
