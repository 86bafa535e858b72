// What circles and arcs share: centre, radius, the normal of their plane and a thickness,
// with the setters, the listing line of the centre and the "AcDbCircle" DXF block. Arcs
// are not circles to the class dictionary (both stand directly below AcDbEntity there);
// this base only keeps the shared rules in one place.
#pragma once

#include "acge/AcGeMatrix3d.h"
#include "acge/AcGePoint3d.h"
#include "acge/AcGeVector3d.h"
#include "arx/AcDbEntity.h"

struct resbuf;

class AcDbCircularEntity : public AcDbEntity {
 public:
  AcGePoint3d center() const { return center_; }
  Acad::ErrorStatus setCenter(const AcGePoint3d& center);
  double radius() const { return radius_; }
  // eInvalidInput for a radius that is not positive.
  Acad::ErrorStatus setRadius(double radius);
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double thickness() const { return thickness_; }
  Acad::ErrorStatus setThickness(double thickness);
  // The box of the whole circle's sphere: every arc of it lies inside.
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

 protected:
  AcDbCircularEntity() = default;
  AcDbCircularEntity(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
      : center_(center), normal_(normal), radius_(radius) {}

  // Moves centre and normal by a similarity and scales the radius; false, nothing
  // changed, for any other matrix.
  bool transformCircle(const AcGeMatrix3d& xform);

  // The centre and radius lines of LIST.
  void listCircle() const;
  // Writes the "AcDbCircle" subclass block: thickness (when not 0), centre, radius, normal.
  Acad::ErrorStatus dxfOutCircle(AcDbDxfFiler* filer) const;
  // Takes one group of the "AcDbCircle" block; false for any other group.
  bool dxfInCircleGroup(const resbuf& rb);

  AcGePoint3d center_;
  AcGeVector3d normal_{0, 0, 1};
  double radius_ = 1.0;
  double thickness_ = 0.0;
};
