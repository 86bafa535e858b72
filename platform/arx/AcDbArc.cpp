/*
 * Stores, lists, draws and transforms a circular arc, adding two angles to the circle fields of
 * its base class. The angles are held in radians and count from an x axis derived from the normal
 * alone, so drawing and transforming must derive that same axis or the arc would turn about its
 * centre. DWG carries the angles in radians, while DXF and the listing use degrees. The setters
 * keep an angle as given, without reducing it to one turn; the sweep is worked out when the arc is
 * drawn.
 */
#include "arx/AcDbArc.h"

#include <cmath>
#include <numbers>

#include "arx/AcDbDwgFiler.h"
#include "arx/AcDbPlaneFrame.h"
#include "arx/AcDbDxfRead.h"
#include "arx/AcGiViewportDraw.h"
#include "arx/AcGiWorldDraw.h"
#include "arx/AcRxClass.h"
#include "arx/AcUt.h"

namespace {
AcRxObject* NewArc() { return new AcDbArc; }
constexpr double kDegrees = 180.0 / std::numbers::pi;
}  // namespace

ACRX_DEFINE_BUILTIN_MEMBERS(AcDbArc, AcDbEntity, L"ARC", NewArc)

Acad::ErrorStatus AcDbArc::setStartAngle(double angle) {
  assertWriteEnabled();
  startAngle_ = angle;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbArc::setEndAngle(double angle) {
  assertWriteEnabled();
  endAngle_ = angle;
  return Acad::eOk;
}

void AcDbArc::subList() const {
  AcDbEntity::subList();
  listCircle();
  acutPrintf(L"  start angle %g\n  end angle %g\n", startAngle_ * kDegrees, endAngle_ * kDegrees);
}

Acad::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  // Read into locals first, so that a filer error part-way leaves the arc's own fields as they
  // were. The order must match dwgOutFields, as the values are told apart by position only.
  AcGePoint3d center;
  AcGeVector3d normal;
  double radius = 1, start = 0, end = 0, thickness = 0;
  filer->readPoint3d(&center);
  filer->readVector3d(&normal);
  filer->readDouble(&radius);
  filer->readDouble(&start);
  filer->readDouble(&end);
  filer->readDouble(&thickness);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  center_ = center;
  normal_ = normal;
  radius_ = radius;
  startAngle_ = start;
  endAngle_ = end;
  thickness_ = thickness;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writePoint3d(center_);
  filer->writeVector3d(normal_);
  filer->writeDouble(radius_);
  filer->writeDouble(startAngle_);
  filer->writeDouble(endAngle_);
  filer->writeDouble(thickness_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  if (Acad::ErrorStatus es = dxfOutCircle(filer); es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbArc");
  // DXF holds arc angles in degrees.
  filer->writeDouble(50, startAngle_ * kDegrees);
  filer->writeDouble(51, endAngle_ * kDegrees);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer); es != Acad::eOk) return es;
  if (!filer->atSubclassData(L"AcDbCircle")) return filer->filerStatus();
  // The circle's groups are tried first, then the angles. The arc's own subclass marker, which
  // dxfOutFields writes between the two, counts as taken; a different marker does not.
  return acdb_detail::ReadDxfGroups(filer, [&](const resbuf& rb) {
    if (dxfInCircleGroup(rb)) return true;
    switch (rb.restype) {
      case 50: startAngle_ = rb.resval.rreal / kDegrees; return true;
      case 51: endAngle_ = rb.resval.rreal / kDegrees; return true;
      case AcDb::kDxfSubclass: return std::wstring(acdb_detail::Text(rb)) == L"AcDbArc";
      default: return false;
    }
  });
}

bool AcDbArc::subWorldDraw(AcGiWorldDraw* mode) {
  draw(mode->geometry());
  return true;
}

void AcDbArc::subViewportDraw(AcGiViewportDraw* mode) { draw(mode->geometry()); }

void AcDbArc::draw(AcGiGeometry& geometry) const {
  // The angles count from the x axis of the arc's own plane (the arbitrary-axis frame).
  AcGeVector3d start = normal_.perpVector().normal();
  start.rotateBy(startAngle_, normal_);
  // Brings the sweep above 0 and up to one full turn. From 270 to 90 degrees the difference is
  // -180, and adding 360 gives 180; equal angles give 0 and so a full circle.
  double sweep = std::fmod(endAngle_ - startAngle_, 2.0 * std::numbers::pi);
  if (sweep <= 0.0) sweep += 2.0 * std::numbers::pi;
  geometry.circularArc(center_, radius_, normal_, start, sweep);
}

Acad::ErrorStatus AcDbArc::subTransformBy(const AcGeMatrix3d& xform) {
  // The ends in the arc's plane (the arbitrary-axis frame of its normal) before and after.
  const AcDbPlaneFrame before(normal_, 0.0);
  const auto end = [&](double angle) {
    return center_ + (before.x * std::cos(angle) + before.y * std::sin(angle)) * radius_;
  };
  // Both ends are computed before transformCircle, because the lambda reads center_ and radius_ as
  // they are when it is called.
  AcGePoint3d start = end(startAngle_), finish = end(endAngle_);
  const bool mirrored = xform.det() < 0.0;
  if (!transformCircle(xform)) return Acad::eCannotScaleNonUniformly;
  start.transformBy(xform);
  finish.transformBy(xform);
  const AcDbPlaneFrame after(normal_, 0.0);
  // Measures from the transformed centre and axes, so it belongs after transformCircle. atan2
  // answers between -pi and pi, so the end angle can come out below the start; draw makes up the
  // turn.
  const auto angleOf = [&](const AcGePoint3d& p) {
    const AcGeVector3d v = p - center_;
    return std::atan2(v.dotProduct(after.y), v.dotProduct(after.x));
  };
  // Arcs run counter-clockwise about their normal: a mirrored arc runs from its old end.
  startAngle_ = angleOf(mirrored ? finish : start);
  endAngle_ = angleOf(mirrored ? start : finish);
  return Acad::eOk;
}
