// The object snap points of the host's own curves. Nearest points are taken as seen along
// the view direction (the third row of the view transformation).
#include <cmath>
#include <numbers>

#include "acge/AcGeLineSeg3d.h"
#include "acge/AcGeMatrix3d.h"
#include "arx/AcDbArc.h"
#include "arx/AcDbCircle.h"
#include "arx/AcDbLine.h"
#include "arx/AcDbPolyline.h"

namespace {

AcGeVector3d ViewDirection(const AcGeMatrix3d& view) { return AcGeVector3d(view(2, 0), view(2, 1), view(2, 2)); }

void AddSegment(AcDb::OsnapMode mode, const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& pick,
                const AcGeMatrix3d& view, AcGePoint3dArray& points) {
  if (mode == AcDb::kOsModeMid) points.append(a + (b - a) / 2.0);
  if (mode == AcDb::kOsModeNear) points.append(AcGeLineSeg3d(a, b).projClosestPointTo(pick, ViewDirection(view)));
}

// The point of the circle at the angle, counted from the x axis of its own plane.
AcGePoint3d AtAngle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double angle) {
  AcGeVector3d x = normal.perpVector().normal();
  x.rotateBy(angle, normal);
  return center + x * radius;
}

// The angle of the pick point seen along the view on the circle's plane; false when the
// view runs along that plane or the point lies on the axis.
bool PickAngle(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGePoint3d& pick,
               const AcGeMatrix3d& view, double& angle) {
  const AcGeVector3d direction = ViewDirection(view);
  const double across = direction.dotProduct(normal);
  if (std::abs(across) < 1e-12) return false;
  const AcGePoint3d onPlane = pick + direction * ((center - pick).dotProduct(normal) / across);
  const AcGeVector3d radial = onPlane - center;
  if (radial.isZeroLength()) return false;
  angle = normal.perpVector().normal().angleTo(radial, normal);
  return true;
}

}  // namespace

Acad::ErrorStatus AcDbLine::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pick,
                                              const AcGePoint3d&, const AcGeMatrix3d& view, AcGePoint3dArray& points,
                                              AcDbIntArray&) const {
  if (mode == AcDb::kOsModeEnd) {
    points.append(start_);
    points.append(end_);
  }
  AddSegment(mode, start_, end_, pick, view, points);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pick,
                                                  const AcGePoint3d&, const AcGeMatrix3d& view,
                                                  AcGePoint3dArray& points, AcDbIntArray&) const {
  const unsigned int count = numVerts();
  for (unsigned int i = 0; i < count; ++i) {
    AcGePoint3d a;
    getPointAt(i, a);
    if (mode == AcDb::kOsModeEnd) points.append(a);
    const bool last = i + 1 == count;
    if (last && !isClosed()) break;
    double bulge = 0.0;
    getBulgeAt(i, bulge);
    if (bulge != 0.0) continue;  // arc segments give their vertices only
    AcGePoint3d b;
    getPointAt(last ? 0 : i + 1, b);
    AddSegment(mode, a, b, pick, view, points);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pick,
                                                const AcGePoint3d&, const AcGeMatrix3d& view,
                                                AcGePoint3dArray& points, AcDbIntArray&) const {
  double angle = 0.0;
  if (mode == AcDb::kOsModeCen) points.append(center_);
  if (mode == AcDb::kOsModeNear && PickAngle(center_, normal_, pick, view, angle)) {
    points.append(AtAngle(center_, normal_, radius_, angle));
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pick,
                                             const AcGePoint3d&, const AcGeMatrix3d& view, AcGePoint3dArray& points,
                                             AcDbIntArray&) const {
  constexpr double kTurn = 2.0 * std::numbers::pi;
  double sweep = std::fmod(endAngle_ - startAngle_, kTurn);
  if (sweep <= 0.0) sweep += kTurn;
  if (mode == AcDb::kOsModeCen) points.append(center_);
  if (mode == AcDb::kOsModeEnd) {
    points.append(AtAngle(center_, normal_, radius_, startAngle_));
    points.append(AtAngle(center_, normal_, radius_, startAngle_ + sweep));
  }
  if (mode == AcDb::kOsModeMid) points.append(AtAngle(center_, normal_, radius_, startAngle_ + sweep / 2.0));
  double angle = 0.0;
  if (mode == AcDb::kOsModeNear && PickAngle(center_, normal_, pick, view, angle)) {
    // Outside the arc the nearer end is the nearest point.
    const double along = std::fmod(angle - startAngle_ + 2.0 * kTurn, kTurn);
    if (along > sweep) angle = along - sweep < kTurn - along ? startAngle_ + sweep : startAngle_;
    points.append(AtAngle(center_, normal_, radius_, angle));
  }
  return Acad::eOk;
}
