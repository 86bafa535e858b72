/*
 * Applies the rules circles and arcs share to one set of fields: centre, radius, normal and
 * thickness. The radius setter and the transform refuse bad input before assertWriteEnabled, so a
 * refusal changes nothing. DXF groups go straight into the fields, one at a time and without the
 * setters' checks.
 */
#include "arx/AcDbCircularEntity.h"

#include <cmath>

#include "arx/AcDbDxfFiler.h"
#include "arx/AcDbPlaneFrame.h"
#include "arx/AcUt.h"

Acad::ErrorStatus AcDbCircularEntity::setCenter(const AcGePoint3d& center) {
  assertWriteEnabled();
  center_ = center;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbCircularEntity::setRadius(double radius) {
  // Written as a negation so that NaN is refused too; radius <= 0.0 would let it pass.
  if (!(radius > 0.0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  radius_ = radius;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbCircularEntity::setNormal(const AcGeVector3d& normal) {
  assertWriteEnabled();
  normal_ = normal;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbCircularEntity::setThickness(double thickness) {
  assertWriteEnabled();
  thickness_ = thickness;
  return Acad::eOk;
}

void AcDbCircularEntity::listCircle() const {
  acutPrintf(L"  center point, X=%g  Y=%g  Z=%g\n", center_.x, center_.y, center_.z);
  acutPrintf(L"  radius %g\n", radius_);
}

Acad::ErrorStatus AcDbCircularEntity::dxfOutCircle(AcDbDxfFiler* filer) const {
  filer->writeString(AcDb::kDxfSubclass, L"AcDbCircle");
  // Left out when 0, which is also the value a new object starts with.
  if (thickness_ != 0.0) filer->writeDouble(39, thickness_);
  filer->writePoint3d(10, center_);
  filer->writeDouble(40, radius_);
  filer->writeVector3d(AcDb::kDxfNormalX, normal_);
  return filer->filerStatus();
}

bool AcDbCircularEntity::dxfInCircleGroup(const resbuf& rb) {
  const double* p = rb.resval.rpoint;
  switch (rb.restype) {
    case 10: center_.set(p[0], p[1], p[2]); return true;
    case 40: radius_ = rb.resval.rreal; return true;
    case 210: normal_.set(p[0], p[1], p[2]); return true;
    case 39: thickness_ = rb.resval.rreal; return true;
    default: return false;
  }
}

bool AcDbCircularEntity::transformCircle(const AcGeMatrix3d& xform) {
  double scale = 1.0;
  if (!acdbIsSimilarity(xform, scale)) return false;
  assertWriteEnabled();
  center_.transformBy(xform);
  // A factor of 2 takes radius 3 to 6 but also doubles the normal's length, so the normal is
  // brought back to 1.
  normal_ = (xform * normal_).normal();
  radius_ *= scale;
  thickness_ *= scale;
  return true;
}

Acad::ErrorStatus AcDbCircularEntity::getGeomExtents(AcDbExtents& extents) const {
  // A radius read from a file may be negative; its size keeps the box's lower corner below the
  // upper one.
  const double r = std::fabs(radius_);
  const AcGeVector3d reach(r, r, r);
  extents = AcDbExtents(center_ - reach, center_ + reach);
  return Acad::eOk;
}
