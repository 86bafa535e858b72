// The further geometry calls, drawn through the basic ones.
#include "arx/AcGiGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "arx/AcDbPolyline.h"
#include "arx/AcGiImageBGRA32.h"
#include "arx/AcGiPolyline.h"

bool AcGiGeometry::polyline(const AcGiPolyline& polyline) const {
  return this->polyline(polyline.points(), polyline.vertexList(), polyline.normal(), polyline.baseSubEntMarker());
}

// A null array draws nothing and answers false, the same as a count of zero, so the caller's
// regeneration goes on.
bool AcGiGeometry::polyPolyline(Adesk::UInt32 nbPolylines, const AcGiPolyline* pPolylines) const {
  for (Adesk::UInt32 i = 0; pPolylines != nullptr && i < nbPolylines; ++i) {
    if (polyline(pPolylines[i])) return true;
  }
  return false;
}

// Both arrays are read through running pointers: polygonPositions moves on once per drawn copy,
// polygonPoints only after the last copy of a polygon. With position counts {2, 1} and point
// counts {3, 4}, points 0 to 2 are drawn at positions 0 and 1, then points 3 to 6 at position 2,
// so the caller must supply 3 positions and 7 points.
bool AcGiGeometry::polyPolygon(Adesk::UInt32 numPolygonIndices, const Adesk::UInt32* numPolygonPositions,
                               const AcGePoint3d* polygonPositions, const Adesk::UInt32* numPolygonPoints,
                               const AcGePoint3d* polygonPoints) const {
  if (numPolygonPositions == nullptr || polygonPositions == nullptr || numPolygonPoints == nullptr ||
      polygonPoints == nullptr) {
    return false;
  }
  std::vector<AcGePoint3d> placed;
  for (Adesk::UInt32 i = 0; i < numPolygonIndices; ++i) {
    const Adesk::UInt32 count = numPolygonPoints[i];
    for (Adesk::UInt32 k = 0; k < numPolygonPositions[i]; ++k) {
      const AcGeVector3d offset = *polygonPositions++ - AcGePoint3d::kOrigin;
      placed.resize(count);
      std::transform(polygonPoints, polygonPoints + count, placed.begin(),
                     [&](const AcGePoint3d& p) { return p + offset; });
      if (polygon(count, placed.data())) return true;
    }
    // Done even for a polygon with no positions, so that the next one still starts at its own
    // points.
    polygonPoints += count;
  }
  return false;
}

// draw takes a non-const drawable, hence the cast.
bool AcGiGeometry::pline(const AcDbPolyline& lwBuf) const { return draw(const_cast<AcDbPolyline*>(&lwBuf)); }

bool AcGiGeometry::xline(const AcGePoint3d&, const AcGePoint3d&) const { return false; }

bool AcGiGeometry::ray(const AcGePoint3d&, const AcGePoint3d&) const { return false; }

bool AcGiGeometry::image(const AcGiImageBGRA32&, const AcGePoint3d& position, const AcGeVector3d& u,
                         const AcGeVector3d& v) const {
  // The first corner is repeated because a polyline does not close itself. Position (0,0) with u
  // (4,0) and v (0,3) gives (0,0), (4,0), (4,3), (0,3), (0,0).
  const AcGePoint3d frame[5] = {position, position + u, position + u + v, position + v, position};
  return polyline(5, frame);
}

bool AcGiGeometry::rowOfDots(Adesk::UInt32 count, const AcGePoint3d& start, const AcGeVector3d& step) const {
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    // Computed from start each time, so rounding errors do not add up along the row.
    const AcGePoint3d dot = start + step * static_cast<double>(i);
    const AcGePoint3d twice[2] = {dot, dot};
    if (polyline(2, twice)) return true;
  }
  return false;
}

bool AcGiGeometry::ellipticalArc(const AcGePoint3d& center, const AcGeVector3d& normal, double majorAxisLength,
                                 double minorAxisLength, double startDegreeInRads, double endDegreeInRads,
                                 double tiltDegreeInRads, AcGiArcType arcType) const {
  // A zero normal defines no plane, and an angle that is not finite would make the cast to a
  // segment count undefined. Nothing is drawn and the regeneration goes on.
  if (normal.isZeroLength() || !std::isfinite(startDegreeInRads) || !std::isfinite(endDegreeInRads)) return false;
  const AcGeVector3d z = normal.normal();
  AcGeVector3d x = z.perpVector().normal();
  x.rotateBy(tiltDegreeInRads, z);
  // Taking z cross x in this order makes growing t run counter-clockwise about the normal.
  const AcGeVector3d y = z.crossProduct(x);
  double sweep = endDegreeInRads - startDegreeInRads;
  // An end before the start passes through zero: from 3π/2 to π/2 the difference is -π, so the
  // sweep becomes π. Equal angles give the whole ellipse.
  if (sweep <= 0.0) sweep += 2.0 * std::numbers::pi;
  sweep = std::min(sweep, 2.0 * std::numbers::pi);
  // A quarter turn gets 16 segments. At least two are used, so that even a tiny chord has three
  // points.
  const int segments = std::max(2, static_cast<int>(std::ceil(64.0 * sweep / (2.0 * std::numbers::pi))));
  std::vector<AcGePoint3d> points;
  points.reserve(static_cast<size_t>(segments) + 2);
  for (int i = 0; i <= segments; ++i) {
    const double t = startDegreeInRads + sweep * i / segments;
    points.push_back(center + x * (majorAxisLength * std::cos(t)) + y * (minorAxisLength * std::sin(t)));
  }
  // Evaluated at each call, so a sector's count includes the centre added below.
  const auto count = [&] { return static_cast<Adesk::UInt32>(points.size()); };
  if (arcType == kAcGiArcSimple) return polyline(count(), points.data());
  if (arcType == kAcGiArcSector) points.push_back(center);
  return polygon(count(), points.data());
}

bool AcGiGeometry::pushClipBoundary(AcGiClipBoundary*) { return false; }

void AcGiGeometry::popClipBoundary() {}

void AcGiGeometry::setExtents(AcGePoint3d*) const {}

bool AcGiGeometry::edge(const AcArray<AcGeCurve2d*>&) const { return false; }

AcGeMatrix3d AcGiGeometry::pushPositionTransform(AcGiPositionTransformBehavior, const AcGePoint3d&) {
  // The identity leaves coordinates as they are, but it must still be pushed: the caller pairs
  // this call with popModelTransform, which would otherwise remove an outer transform.
  pushModelTransform(AcGeMatrix3d::kIdentity);
  return AcGeMatrix3d::kIdentity;
}

AcGeMatrix3d AcGiGeometry::pushScaleTransform(AcGiScaleTransformBehavior, const AcGePoint3d&) {
  pushModelTransform(AcGeMatrix3d::kIdentity);
  return AcGeMatrix3d::kIdentity;
}

AcGeMatrix3d AcGiGeometry::pushOrientationTransform(AcGiOrientationTransformBehavior) {
  pushModelTransform(AcGeMatrix3d::kIdentity);
  return AcGeMatrix3d::kIdentity;
}
