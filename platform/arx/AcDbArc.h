// A circular arc: a circle with start and end angles (radians, counter-clockwise from
// the plane's x axis).
#pragma once

#include "arx/AcDbCircularEntity.h"

class AcGiGeometry;

class AcDbArc : public AcDbCircularEntity {
  ACRX_DECLARE_MEMBERS(AcDbArc)

  AcDbArc() = default;
  AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
      : AcDbCircularEntity(center, AcGeVector3d(0, 0, 1), radius), startAngle_(startAngle), endAngle_(endAngle) {}
  AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle, double endAngle)
      : AcDbCircularEntity(center, normal, radius), startAngle_(startAngle), endAngle_(endAngle) {}

  double startAngle() const { return startAngle_; }
  Acad::ErrorStatus setStartAngle(double angle);
  double endAngle() const { return endAngle_; }
  Acad::ErrorStatus setEndAngle(double angle);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // Object snaps: its centre, ends and midpoint and its point nearest the pick point.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  // Centre, normal and ends by a similarity; a mirror keeps the arc's points (its ends
  // change places). eCannotScaleNonUniformly, nothing changed, for any other matrix.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // The same graphics as the world drawing, for a drawable that draws it into a viewport.
  void subViewportDraw(AcGiViewportDraw* mode) override;

 private:
  void draw(AcGiGeometry& geometry) const;
  double startAngle_ = 0.0;
  double endAngle_ = 0.0;
};
