// A geometry object of the shape tree: a plane outline of points with one bulge per
// point, in the plane of Normal. The base of the extruded and the revolved outline.
#pragma once

#include <vector>

#include "dataproduct/MvGeomDataObject.h"
#include "modeler/PolygonVertexData.h"

class MvGeomDataSketch : public MvGeomDataObject {
  MV_DECLARE_CLASS(MvGeomDataSketch)

  MvGeomDataSketch() = default;
  // The filer record holds the count of points, the points and as many bulges: a
  // missing bulge is written as 0, so a sketch read back always has equal lists.
  void InFields(MvFiler* filer) override;
  void OutFields(MvFiler* filer) override;
  MvGeomDataSketch* Copy() const override;
  bool Serialize(MvXMLfilerX* filer, const MvVariableTexts* parameters) override;
  // Adds the outline's planar face to body; false without points.
  bool CreateLocalBody(AModeler::Body& body, unsigned int resolution) override;

  std::vector<AcGePoint3d> GetPoints() const { return points; }
  std::vector<double> GetBulges() const { return bulges; }
  void SetNormal(const AcGeVector3d& normal) { Normal = normal; }

  std::vector<AcGePoint3d> points;
  std::vector<double> bulges;
  AcGeVector3d Normal{0.0, 0.0, 0.0};

 protected:
  // The outline in the modeler's form: the points and for each an arc vertex of its
  // bulge (a missing bulge counts 0) cut at the resolution.
  struct Profile {
    std::vector<AModeler::Point3d> points;
    std::vector<AModeler::PolygonVertexData> vertices;
    int count() const { return static_cast<int>(points.size()); }
  };
  // False, with profile untouched, for an outline without points.
  bool MakeProfile(Profile& profile, unsigned int resolution) const;
};
