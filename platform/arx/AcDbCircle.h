// A circle: centre, radius and the normal of its plane.
#pragma once

#include "arx/AcDbCircularEntity.h"

class AcGiGeometry;

class AcDbCircle : public AcDbCircularEntity {
  ACRX_DECLARE_MEMBERS(AcDbCircle)

  AcDbCircle() = default;
  AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
      : AcDbCircularEntity(center, normal, radius) {}

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // Object snaps: its centre and its point nearest the pick point.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  // The same graphics as the world drawing, for a drawable that draws it into a viewport.
  void subViewportDraw(AcGiViewportDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  void draw(AcGiGeometry& geometry) const;
};
