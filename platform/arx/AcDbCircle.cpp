/*
 * Adds filing, listing and drawing to the centre, radius, normal and thickness kept by the shared
 * base. The binary fields are handled here in one fixed order, while the DXF groups, the transform
 * rule and the listing come from base helpers. World and viewport drawing meet in one draw method,
 * so both show the same circle.
 */
#include "arx/AcDbCircle.h"

#include "acge/AcGeMatrix3d.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfRead.h"
#include "arx/AcGiViewportDraw.h"
#include "arx/AcGiWorldDraw.h"
#include "arx/AcRxClass.h"

namespace {
AcRxObject* NewCircle() { return new AcDbCircle; }
}  // namespace

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbCircle, AcDbEntity, L"CIRCLE", NewCircle)

Acad::ErrorStatus AcDbCircle::subTransformBy(const AcGeMatrix3d& xform) {
  // Doubling x alone would turn the circle into an ellipse, which these fields can't hold, so such
  // a matrix is refused with nothing changed.
  return transformCircle(xform) ? Acad::eOk : Acad::eCannotScaleNonUniformly;
}

void AcDbCircle::subList() const {
  AcDbEntity::subList();
  listCircle();
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  // Locals hold the values until the status is known, so a failed read leaves the circle's own
  // fields unchanged.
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
  // dwgInFields must read these four in this same order, as no tags tell them apart.
  filer->writePoint3d(center_);
  filer->writeVector3d(normal_);
  filer->writeDouble(radius_);
  filer->writeDouble(thickness_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  return dxfOutCircle(filer);
}

Acad::ErrorStatus AcDbCircle::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer); es != Acad::eOk) return es;
  // Without its subclass marker no group is taken, and the result is whatever status the filer
  // has.
  if (!filer->atSubclassData(L"AcDbCircle")) return filer->filerStatus();
  return acdb_detail::ReadDxfGroups(filer, [&](const resbuf& rb) { return dxfInCircleGroup(rb); });
}

bool AcDbCircle::subWorldDraw(AcGiWorldDraw* mode) {
  draw(mode->geometry());
  return true;
}

void AcDbCircle::subViewportDraw(AcGiViewportDraw* mode) { draw(mode->geometry()); }

void AcDbCircle::draw(AcGiGeometry& geometry) const {
  geometry.circle(center_, radius_, normal_);
}
