// A lightweight polyline: 2D vertices in the plane of its normal at its elevation,
// each with a bulge (tan of a quarter of the arc's included angle, 0 for a straight
// segment) and a start and end width; open or closed.
#pragma once

#include <vector>

#include "acge/AcGePoint2d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcDbEntity.h"

class AcGiGeometry;
class AcGiCommonDraw;

class AcDbPolyline : public AcDbEntity {
  ACRX_DECLARE_MEMBERS(AcDbPolyline)

  AcDbPolyline() = default;
  // Room for that many vertices; the polyline still has none.
  explicit AcDbPolyline(unsigned int num) { vertices_.reserve(num); }

  // Inserts a vertex before index (index numVerts() appends). A negative width is the
  // default width 0. eInvalidIndex when index is past the end.
  Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge = 0.0,
                                double startWidth = -1.0, double endWidth = -1.0);
  Acad::ErrorStatus removeVertexAt(unsigned int index);
  unsigned int numVerts() const { return static_cast<unsigned int>(vertices_.size()); }

  // Vertex access; eInvalidIndex for an index past the last vertex. The 3D form gives
  // the vertex in world coordinates (on the plane of the normal at the elevation).
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& pt) const;
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& pt) const;
  Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& pt);
  Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
  Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
  Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
  Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);

  // Gives every segment the width at both ends (a negative width is 0).
  Acad::ErrorStatus setConstantWidth(double width);
  // The width when every vertex has it at both ends; eAmbiguousOutput (width 0)
  // otherwise, and for a polyline without vertices the width 0.
  Acad::ErrorStatus getConstantWidth(double& width) const;

  // The area enclosed by the vertices, closed from the last back to the first whether or
  // not the polyline is closed, arcs included (the closing segment's bulge counts only
  // for a closed polyline); 0 for fewer than two vertices. Always eOk.
  Acad::ErrorStatus getArea(double& area) const;

  bool isClosed() const { return closed_; }
  void setClosed(bool closed);
  double elevation() const { return elevation_; }
  void setElevation(double elevation);
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double thickness() const { return thickness_; }
  Acad::ErrorStatus setThickness(double thickness);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // Object snaps: its vertices, the midpoints and the nearest points of its straight segments.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  void subList() const override;
  // Vertices, normal and elevation by a similarity (mirrors included: the bulges change
  // sign); widths and thickness scale with it. eCannotScaleNonUniformly, nothing
  // changed, for any other matrix.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // Straight runs as polylines and bulged segments as arcs, in the plane of the normal.
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  // The same graphics as the world drawing, for a drawable that draws it into a viewport.
  void subViewportDraw(AcGiViewportDraw* mode) override;
  // A line per straight segment and an arc per curved one, with the polyline's
  // properties; segments of zero length give nothing.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;

 private:
  void draw(AcGiGeometry& geometry, const AcGiCommonDraw& mode) const;
  struct Vertex {
    AcGePoint2d point;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
  };
  bool has(unsigned int index) const { return index < vertices_.size(); }

  std::vector<Vertex> vertices_;
  AcGeVector3d normal_{0, 0, 1};
  double elevation_ = 0.0;
  double thickness_ = 0.0;
  bool closed_ = false;
};
