/*
 * Keeps a line segment's ends, normal and thickness, and carries them through editing, listing,
 * drawing and filing. Each setter and the transform calls assertWriteEnabled before it changes a
 * field. The DWG and DXF methods let AcDbEntity handle its part first and stop if that fails.
 * World and viewport drawing share one helper, so both give the same picture.
 */
#include "arx/AcDbLine.h"

#include "acge/AcGeMatrix3d.h"
#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbDxfRead.h"
#include "arx/AcGiViewportDraw.h"
#include "arx/AcGiWorldDraw.h"
#include "arx/AcRxClass.h"
#include "arx/AcUt.h"

namespace {
AcRxObject* NewLine() { return new AcDbLine; }
}  // namespace

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbLine, AcDbEntity, L"LINE", NewLine)

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  start_ = point;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  end_ = point;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbLine::setNormal(const AcGeVector3d& normal) {
  assertWriteEnabled();
  normal_ = normal;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbLine::setThickness(double thickness) {
  assertWriteEnabled();
  thickness_ = thickness;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  start_.transformBy(xform);
  end_.transformBy(xform);
  return Acad::eOk;
}

void AcDbLine::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"  from point, X=%g  Y=%g  Z=%g\n", start_.x, start_.y, start_.z);
  acutPrintf(L"  to point,   X=%g  Y=%g  Z=%g\n", end_.x, end_.y, end_.z);
}

// The values are read into locals and reach the members only once the filer reports no error, so a
// record that breaks off leaves these four fields as they were.
Acad::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  AcGePoint3d start, end;
  AcGeVector3d normal;
  double thickness = 0;
  // DWG items carry no tags: this order must stay that of dwgOutFields (start, end, normal,
  // thickness).
  filer->readPoint3d(&start);
  filer->readPoint3d(&end);
  filer->readVector3d(&normal);
  filer->readDouble(&thickness);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  start_ = start;
  end_ = end;
  normal_ = normal;
  thickness_ = thickness;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writePoint3d(start_);
  filer->writePoint3d(end_);
  filer->writeVector3d(normal_);
  filer->writeDouble(thickness_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbLine");
  // A thickness of 0 is left out; a newly made line already holds 0 when it is read back.
  if (thickness_ != 0.0) filer->writeDouble(39, thickness_);
  filer->writePoint3d(10, start_);
  filer->writePoint3d(11, end_);
  filer->writeVector3d(AcDb::kDxfNormalX, normal_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer); es != Acad::eOk) return es;
  // Without the subclass marker no field is touched, and the filer's own status tells whether that
  // is an error.
  if (!filer->atSubclassData(L"AcDbLine")) return filer->filerStatus();
  // The callback answers true for a group it has stored and false for one it does not know. Unlike
  // in dwgInFields, the members are set as the groups arrive.
  return acdb_detail::ReadDxfGroups(filer, [&](const resbuf& rb) {
    const double* p = rb.resval.rpoint;
    switch (rb.restype) {
      case 10: start_.set(p[0], p[1], p[2]); return true;
      case 11: end_.set(p[0], p[1], p[2]); return true;
      case 210: normal_.set(p[0], p[1], p[2]); return true;
      case 39: thickness_ = rb.resval.rreal; return true;
      default: return false;
    }
  });
}

Acad::ErrorStatus AcDbLine::getGeomExtents(AcDbExtents& extents) const {
  // Starts from an empty box, so nothing the caller passed in survives. Ends (5,1,0) and (2,4,0)
  // give the corners (2,1,0) and (5,4,0).
  extents = AcDbExtents();
  extents.addPoint(start_);
  extents.addPoint(end_);
  return Acad::eOk;
}

bool AcDbLine::subWorldDraw(AcGiWorldDraw* mode) {
  draw(mode->geometry());
  // True tells the caller that the drawing is complete and no separate drawing per viewport is
  // needed.
  return true;
}

void AcDbLine::subViewportDraw(AcGiViewportDraw* mode) { draw(mode->geometry()); }

void AcDbLine::draw(AcGiGeometry& geometry) const {
  const AcGePoint3d points[2] = {start_, end_};
  geometry.polyline(2, points, &normal_);
}
