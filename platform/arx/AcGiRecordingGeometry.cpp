/*
 * Turns each drawing call into at most one recorded item: the input is checked, taken to world
 * coordinates, and handed to the session, which stamps traits and entity on it. Special forms
 * reduce to general ones: both circles and the three-point arc end in the centre-and-radius
 * circularArc, and styled text ends in the explicit text. Points are transformed at the moment of
 * the call, so a push or pop affects just the calls after it. A refused input returns the same
 * abort flag as a recorded one, so callers cannot tell the two apart by the result.
 */
#include "arx/AcGiRecordingGeometry.h"

#include <cmath>
#include <numbers>

#include "arx/AcGiEdgeData.h"
#include "arx/AcGiRecordingSession.h"
#include "arx/AcGiTextStyle.h"

namespace {

using Kind = AcGiRecordedItem::Kind;

// The arbitrary-axis frame of a normal, as the host builds entity coordinate systems.
AcGeMatrix3d PlaneToWorld(const AcGeVector3d& normal) {
  // A zero normal falls back to world Z, so the frame is a valid rotation even then. The origin
  // stays at zero: pushing a normal turns the model but does not move it.
  const AcGeVector3d z = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
  const AcGeVector3d x = z.perpVector().normal();
  AcGeMatrix3d m;
  m.setCoordSystem(AcGePoint3d::kOrigin, x, z.crossProduct(x), z);
  return m;
}

std::vector<AcGePoint3d> Transformed(const AcGeMatrix3d& m, Adesk::UInt32 count, const AcGePoint3d* points) {
  std::vector<AcGePoint3d> out;
  out.reserve(count);
  for (Adesk::UInt32 i = 0; i < count; ++i) out.push_back(m * points[i]);
  return out;
}

// Centre of the circle through three points; false when they are collinear.
bool CircleCentre(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, AcGePoint3d& centre) {
  // Works relative to p3 to keep the formula short. For (1,0,0), (0,1,0), (-1,0,0): a = (2,0,0), b
  // = (1,1,0), axb = (0,0,2), denominator 8, numerator (8,0,0), so the centre is p3 + (1,0,0), the
  // origin.
  const AcGeVector3d a = p1 - p3;
  const AcGeVector3d b = p2 - p3;
  const AcGeVector3d axb = a.crossProduct(b);
  const double denominator = 2.0 * axb.lengthSqrd();
  // The limit is relative to the lengths of a and b, so it tests the angle between them and gives
  // the same answer for tiny and huge circles. Coincident points make the cross product zero and
  // are refused here too.
  if (denominator <= 1e-24 * a.lengthSqrd() * b.lengthSqrd() || denominator == 0.0) return false;
  const AcGeVector3d numerator = (b * a.lengthSqrd() - a * b.lengthSqrd()).crossProduct(axb);
  centre = p3 + numerator / denominator;
  return true;
}

// Records a polyline or polygon of points already in world coordinates.
bool RecordPoints(AcGiRecordingSession& session, Kind kind, std::vector<AcGePoint3d> points) {
  // An empty list leaves no item behind; a single point is still recorded.
  if (!points.empty()) {
    AcGiRecordedItem item;
    item.kind = kind;
    item.points = std::move(points);
    session.record(std::move(item));
  }
  return session.regenAbort();
}

}  // namespace

template <class Base>
void AcGiRecordingGeometryT<Base>::getModelToWorldTransform(AcGeMatrix3d& matrix) const {
  matrix = session_.modelToWorld();
}

template <class Base>
void AcGiRecordingGeometryT<Base>::getWorldToModelTransform(AcGeMatrix3d& matrix) const {
  matrix = session_.modelToWorld().inverse();
}

template <class Base>
bool AcGiRecordingGeometryT<Base>::pushModelTransform(const AcGeVector3d& normal) {
  // The frame is composed onto the current top of the stack, so nested pushes accumulate until
  // each is popped.
  session_.pushModelTransform(PlaneToWorld(normal));
  return session_.regenAbort();
}

template <class Base>
bool AcGiRecordingGeometryT<Base>::pushModelTransform(const AcGeMatrix3d& matrix) {
  session_.pushModelTransform(matrix);
  return session_.regenAbort();
}

template <class Base>
bool AcGiRecordingGeometryT<Base>::popModelTransform() {
  // The session keeps its base transform and refuses to pop it. That refusal is not passed on; the
  // result tells of an abort only.
  session_.popModelTransform();
  return session_.regenAbort();
}

template <class Base>
bool AcGiRecordingGeometryT<Base>::circle(const AcGePoint3d& center, double radius,
                                          const AcGeVector3d& normal) const {
  // The start vector only has to lie in the plane, since a full turn makes circularArc choose the
  // circle kind. A zero normal is refused there.
  return circularArc(center, radius, normal, normal.perpVector(), 2.0 * std::numbers::pi);
}

template <class Base>
bool AcGiRecordingGeometryT<Base>::circle(const AcGePoint3d& p1, const AcGePoint3d& p2,
                                          const AcGePoint3d& p3) const {
  AcGePoint3d centre;
  // Collinear or coincident points define no circle, so nothing is recorded.
  if (!CircleCentre(p1, p2, p3, centre)) return session_.regenAbort();
  const AcGeVector3d normal = (p2 - p1).crossProduct(p3 - p2);
  return circularArc(centre, (p1 - centre).length(), normal, p1 - centre, 2.0 * std::numbers::pi);
}

template <class Base>
bool AcGiRecordingGeometryT<Base>::circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                               const AcGeVector3d& startVector, double sweepAngle,
                                               AcGiArcType arcType) const {
  // Written as a negated comparison so that a NaN radius is refused along with zero and negative
  // ones.
  if (!(radius > 0.0) || normal.isZeroLength() || startVector.isZeroLength() || !std::isfinite(sweepAngle)) {
    return session_.regenAbort();
  }
  const AcGeMatrix3d& m = session_.modelToWorld();
  const AcGeVector3d z = normal.normal();
  // The start vector laid into the plane of the arc.
  AcGeVector3d x = startVector - z * startVector.dotProduct(z);
  // A start vector parallel to the normal has no part in the plane; another in-plane direction is
  // taken instead.
  if (x.isZeroLength()) x = z.perpVector();
  // The axis is given the radius as its length before it is transformed, so the world length
  // already includes the scale: radius 2 under a uniform scale of 3 records 6.
  x = x.normal() * radius;
  const AcGeVector3d y = z.crossProduct(x);
  const AcGeVector3d worldX = m * x;
  // A mirroring transform turns the arc's sense with it; the transformed in-plane axes
  // give the normal that keeps the sweep counter-clockwise.
  const AcGeVector3d worldNormal = worldX.crossProduct(m * y).normal();
  AcGiRecordedItem item;
  // A sweep of a full turn or more, in either sense, becomes a circle with a sweep of exactly two
  // pi; 3 pi is recorded as 2 pi.
  const bool full = std::fabs(sweepAngle) >= 2.0 * std::numbers::pi;
  item.kind = full ? Kind::kCircle : Kind::kArc;
  item.points = {m * center};
  // Recorded sweeps are not negative. A clockwise arc is stored as a counter-clockwise one about
  // the reversed normal: -pi/2 about +Z becomes pi/2 about -Z.
  item.normal = sweepAngle < 0.0 ? -worldNormal : worldNormal;
  item.direction = worldX;
  item.radius = worldX.length();
  item.sweep = full ? 2.0 * std::numbers::pi : std::fabs(sweepAngle);
  item.arcType = arcType;
  session_.record(std::move(item));
  return session_.regenAbort();
}

template <class Base>
bool AcGiRecordingGeometryT<Base>::circularArc(const AcGePoint3d& start, const AcGePoint3d& point,
                                               const AcGePoint3d& end, AcGiArcType arcType) const {
  AcGePoint3d centre;
  // Without a circle the arc degrades to the segment from start to end, and the arc type is
  // dropped. The temporary vector lives until the polyline call returns, by which time the points
  // are copied.
  if (!CircleCentre(start, point, end, centre)) return polyline(2, std::vector<AcGePoint3d>{start, end}.data());
  // The order start, point, end decides the normal, and measuring the sweep about it makes the arc
  // pass through the middle point. For (1,0,0), (-1,0,0), (0,1,0) the normal is -Z and the sweep 3
  // pi/2, not the shorter pi/2 that would miss the point.
  const AcGeVector3d normal = (point - start).crossProduct(end - point);
  const AcGeVector3d from = start - centre;
  const double sweep = from.angleTo(end - centre, normal);
  return circularArc(centre, from.length(), normal, from, sweep, arcType);
}

template <class Base>
bool AcGiRecordingGeometryT<Base>::polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList,
                                            const AcGeVector3d*, Adesk::IntPtr) const {
  // The pointer is checked before Transformed reads it. The normal and the marker of the call are
  // not recorded.
  if (pVertexList == nullptr) return session_.regenAbort();
  return RecordPoints(session_, Kind::kPolyline, Transformed(session_.modelToWorld(), nbPoints, pVertexList));
}

template <class Base>
bool AcGiRecordingGeometryT<Base>::polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList) const {
  if (pVertexList == nullptr) return session_.regenAbort();
  return RecordPoints(session_, Kind::kPolygon, Transformed(session_.modelToWorld(), nbPoints, pVertexList));
}

template <class Base>
bool AcGiRecordingGeometryT<Base>::mesh(Adesk::UInt32 rows, Adesk::UInt32 columns, const AcGePoint3d* pVertexList,
                                        const AcGiEdgeData* pEdgeData, const AcGiFaceData*, const AcGiVertexData*,
                                        bool) const {
  // Fewer than two rows or columns enclose no cell, so such a grid is dropped.
  if (rows < 2 || columns < 2 || pVertexList == nullptr) return session_.regenAbort();
  AcGiRecordedItem item;
  item.kind = Kind::kMesh;
  item.rows = rows;
  item.columns = columns;
  item.points = Transformed(session_.modelToWorld(), rows * columns, pVertexList);
  if (pEdgeData != nullptr && pEdgeData->visibility() != nullptr) {
    // Edges along the rows plus edges along the columns: 3 rows by 4 columns give 3*3 + 2*4 = 17.
    // The caller's visibility array must hold that many entries.
    const size_t edges = size_t{rows} * (columns - 1) + size_t{rows - 1} * columns;
    item.edgeVisibility.assign(pEdgeData->visibility(), pEdgeData->visibility() + edges);
  }
  session_.record(std::move(item));
  return session_.regenAbort();
}

template <class Base>
bool AcGiRecordingGeometryT<Base>::shell(Adesk::UInt32 nbVertex, const AcGePoint3d* pVertexList,
                                         Adesk::UInt32 faceListSize, const Adesk::Int32* pFaceList,
                                         const AcGiEdgeData* pEdgeData, const AcGiFaceData*, const AcGiVertexData*,
                                         const resbuf*, bool) const {
  if (nbVertex == 0 || pVertexList == nullptr || faceListSize == 0 || pFaceList == nullptr) {
    return session_.regenAbort();
  }
  // A face list that runs past its size or names a vertex that is not there is refused
  // whole rather than read out of bounds. A negative count is a hole loop of the face.
  size_t edges = 0;
  for (Adesk::UInt32 at = 0; at < faceListSize;) {
    const Adesk::Int32 count = pFaceList[at];
    // The count is widened to 64 bits before it is negated, because the most negative 32-bit value
    // has no positive counterpart in 32 bits.
    const Adesk::UInt32 n = count < 0 ? static_cast<Adesk::UInt32>(-static_cast<Adesk::Int64>(count))
                                      : static_cast<Adesk::UInt32>(count);
    // The loop keeps at below faceListSize, so the subtraction cannot wrap. With size 5 and at 0,
    // four entries remain: a count of 4 passes and 5 is refused. A zero count is refused as well.
    if (n == 0 || n > faceListSize - at - 1) return session_.regenAbort();
    for (Adesk::UInt32 k = 1; k <= n; ++k) {
      const Adesk::Int32 index = pFaceList[at + k];
      if (index < 0 || static_cast<Adesk::UInt32>(index) >= nbVertex) return session_.regenAbort();
    }
    // A closed loop has as many edges as vertices, and hole loops count too. The sum is the number
    // of visibility entries read below.
    edges += n;
    at += n + 1;
  }
  AcGiRecordedItem item;
  item.kind = Kind::kShell;
  item.points = Transformed(session_.modelToWorld(), nbVertex, pVertexList);
  // The list is kept as given, negative hole counts included. Its indices still fit because the
  // points were transformed in their original order.
  item.faceList.assign(pFaceList, pFaceList + faceListSize);
  if (pEdgeData != nullptr && pEdgeData->visibility() != nullptr) {
    item.edgeVisibility.assign(pEdgeData->visibility(), pEdgeData->visibility() + edges);
  }
  session_.record(std::move(item));
  return session_.regenAbort();
}

template <class Base>
bool AcGiRecordingGeometryT<Base>::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                        const AcGeVector3d& direction, double height, double width, double oblique,
                                        const ACHAR* pMsg) const {
  if (pMsg == nullptr) return session_.regenAbort();
  const AcGeMatrix3d& m = session_.modelToWorld();
  const AcGeVector3d z = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
  // Removes the part of the direction along the normal; if nothing remains, a perpendicular of the
  // normal serves as the baseline.
  AcGeVector3d x = direction - z * direction.dotProduct(z);
  x = x.isZeroLength() ? z.perpVector().normal() : x.normal();
  // Has unit length before the transform, so its length afterwards is the scale across the
  // baseline: height 2.5 under a uniform scale of 2 is recorded as 5.
  const AcGeVector3d up = m * z.crossProduct(x);
  AcGiRecordedItem item;
  item.kind = Kind::kText;
  item.points = {m * position};
  item.direction = (m * x).normal();
  // Rebuilt from the transformed baseline and up vector rather than from the transformed normal,
  // so it stays perpendicular to the baseline and follows a mirroring transform.
  item.normal = item.direction.crossProduct(up).normal();
  item.height = height * up.length();
  item.widthFactor = width;
  item.oblique = oblique;
  item.text = pMsg;
  session_.record(std::move(item));
  return session_.regenAbort();
}

template <class Base>
bool AcGiRecordingGeometryT<Base>::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                        const AcGeVector3d& direction, const ACHAR* pMsg, Adesk::Int32 length,
                                        bool, const AcGiTextStyle& style) const {
  if (pMsg == nullptr) return session_.regenAbort();
  std::wstring message(pMsg);
  // A negative length, or one past the end, keeps the whole string; "ABCDE" with length 3 gives
  // "ABC".
  if (length >= 0 && static_cast<size_t>(length) < message.size()) message.resize(static_cast<size_t>(length));
  return text(position, normal, direction, style.textSize(), style.xScale(), style.obliquingAngle(),
              message.c_str());
}

template <class Base>
bool AcGiRecordingGeometryT<Base>::draw(AcGiDrawable* pDrawable) const {
  // The nested drawable makes its own calls on this session, so it may yield many items or none.
  return session_.drawNested(pDrawable);
}

// The member bodies live in this source file, so these instantiations supply the code that the
// header declares extern. A further base class needs a line in both places.
template class AcGiRecordingGeometryT<AcGiWorldGeometry>;
template class AcGiRecordingGeometryT<AcGiViewportGeometry>;

namespace {

// Takes the place of the model transform for eye points. The result is already in world
// coordinates and goes to RecordPoints without a second transform.
std::vector<AcGePoint3d> EyeToWorld(const AcGiRecordingSession& session, Adesk::UInt32 count,
                                    const AcGePoint3d* points) {
  AcGeMatrix3d eyeToWorld;
  session.viewport().getEyeToWorldTransform(eyeToWorld);
  return Transformed(eyeToWorld, count, points);
}

}  // namespace

// With the plan view and target (10,0,0), the eye point (1,2,0) is recorded as (11,2,0).
bool AcGiRecordingViewportGeometry::polylineEye(Adesk::UInt32 nbPoints, const AcGePoint3d* pPoints) const {
  if (pPoints == nullptr) return session_.regenAbort();
  return RecordPoints(session_, Kind::kPolyline, EyeToWorld(session_, nbPoints, pPoints));
}

bool AcGiRecordingViewportGeometry::polygonEye(Adesk::UInt32 nbPoints, const AcGePoint3d* pPoints) const {
  if (pPoints == nullptr) return session_.regenAbort();
  return RecordPoints(session_, Kind::kPolygon, EyeToWorld(session_, nbPoints, pPoints));
}
