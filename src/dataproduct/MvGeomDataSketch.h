// A geometry object of the shape tree: a plane outline of points with one bulge per
// point, in the plane of Normal. The base of the extruded and the revolved outline.
#pragma once

#include <vector>

#include "dataproduct/MvGeomDataObject.h"

class MvGeomDataSketch : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataSketch)

  MvGeomDataSketch() = default;
  // The filer record holds the count of points, the points and as many bulges: a
  // missing bulge is written as 0, so a sketch read back always has equal lists.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvGeomDataSketch* Copy() const override;
  bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) override;

  std::vector<AcGePoint3d> GetPoints() const { return points; }
  std::vector<double> GetBulges() const { return bulges; }
  void SetNormal(const AcGeVector3d& normal) { Normal = normal; }

  std::vector<AcGePoint3d> points;
  std::vector<double> bulges;
  AcGeVector3d Normal{0.0, 0.0, 0.0};
};
