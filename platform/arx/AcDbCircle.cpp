#include "arx/AcDbCircle.h"

#include "acge/AcGeMatrix3d.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfRead.h"
#include "arx/AcGiWorldDraw.h"
#include "arx/AcRxClass.h"
#include "arx/AcUt.h"

namespace {
AcRxObject* NewCircle() { return new AcDbCircle; }
}  // namespace

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbCircle, AcDbEntity, L"CIRCLE", NewCircle)

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& center) {
  assertWriteEnabled();
  center_ = center;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbCircle::setRadius(double radius) {
  if (!(radius > 0.0)) return Acad::eInvalidInput;
  assertWriteEnabled();
  radius_ = radius;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& normal) {
  assertWriteEnabled();
  normal_ = normal;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbCircle::setThickness(double thickness) {
  assertWriteEnabled();
  thickness_ = thickness;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subTransformBy(const AcGeMatrix3d& xform) {
  // Only transforms that keep circles circles: the radius scales with the x axis.
  assertWriteEnabled();
  AcGePoint3d rim = center_ + AcGeVector3d(radius_, 0, 0);
  center_.transformBy(xform);
  rim.transformBy(xform);
  radius_ = center_.distanceTo(rim);
  return Acad::eOk;
}

void AcDbCircle::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"  center point, X=%g  Y=%g  Z=%g\n", center_.x, center_.y, center_.z);
  acutPrintf(L"  radius %g\n", radius_);
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  AcGePoint3d center;
  AcGeVector3d normal;
  double radius = 1, thickness = 0;
  filer->readPoint3d(&center);
  filer->readVector3d(&normal);
  filer->readDouble(&radius);
  filer->readDouble(&thickness);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  center_ = center;
  normal_ = normal;
  radius_ = radius;
  thickness_ = thickness;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writePoint3d(center_);
  filer->writeVector3d(normal_);
  filer->writeDouble(radius_);
  filer->writeDouble(thickness_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbCircle");
  if (thickness_ != 0.0) filer->writeDouble(39, thickness_);
  filer->writePoint3d(10, center_);
  filer->writeDouble(40, radius_);
  filer->writeVector3d(AcDb::kDxfNormalX, normal_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer); es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbCircle")) return filer->filerStatus();
  return acdb_detail::ReadDxfGroups(filer, [&](const resbuf& rb) {
    const double* p = rb.resval.rpoint;
    switch (rb.restype) {
      case 10: center_.set(p[0], p[1], p[2]); return true;
      case 40: radius_ = rb.resval.rreal; return true;
      case 210: normal_.set(p[0], p[1], p[2]); return true;
      case 39: thickness_ = rb.resval.rreal; return true;
      default: return false;
    }
  });
}

bool AcDbCircle::subWorldDraw(AcGiWorldDraw* mode) {
  mode->geometry().circle(center_, radius_, normal_);
  return true;
}
