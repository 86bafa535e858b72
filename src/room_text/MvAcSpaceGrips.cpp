// The grips, object snaps and transformation of a room. Grip numbers: 2k is vertex k,
// 2k + 1 the midpoint of the edge from vertex k to the next (the last closing to vertex
// 0), 2n the location grip at the centre.
#include <cmath>
#include <limits>
#include <numbers>

#include "acge/AcGeContext.h"
#include "acge/AcGeMatrix2d.h"
#include "acge/AcGeMatrix3d.h"
#include "arx/AcDbPlaneFrame.h"
#include "arx/AcGiSubEntityTraits.h"
#include "arx/AcGiViewport.h"
#include "arx/AcGiViewportDraw.h"
#include "host/MvAcGripData.h"
#include "room_text/MvAcSpace.h"
#include "room_text/MvSpace.h"

namespace {

// The snap modes the point form of the grips reports.
constexpr int kVertexGrip = 0;
constexpr int kEdgeGrip = 2;

constexpr Adesk::UInt16 kWarmColor = 7;
constexpr Adesk::UInt16 kHotColor = 1;
// A bar of the edge glyph is this part of the grip size wide and twice it long, and its
// centre lies this part of the grip size to either side of the grip point.
constexpr double kBarHalfWidth = 2.5 / 12.0;
constexpr double kBarOffset = 0.6;
// How close to a side view the eye must be for the glyph to face the viewer.
constexpr double kSideViewTolerance = 10.0 * std::numbers::pi / 180.0;

const ACHAR* VertexToolTip(AcDbGripData*) { return L"Vertex"; }
const ACHAR* EdgeToolTip(AcDbGripData*) { return L"Edge"; }
const ACHAR* LocationToolTip(AcDbGripData*) { return L"Location"; }

// An edge grip: two filled bars across the edge, white at rest and red while dragged,
// lying in the horizontal plane unless the view looks along it.
void DrawEdgeGrip(AcDbGripData* gripData, AcGiViewportDraw* draw, const AcDbObjectId&,
                  AcDbGripOperations::DrawType type, AcGePoint3d*, int gripSize) {
  const AcGePoint3d& point = gripData->gripPoint();
  AcGePoint2d pixels;
  draw->viewport().getNumPixelsInUnitSquare(point, pixels);
  const double s = gripSize / pixels.x;
  const bool warm = type == AcDbGripOperations::kWarmGrip || type == AcDbGripOperations::kHoverGrip;
  draw->subEntityTraits().setColor(warm ? kWarmColor : kHotColor);
  draw->subEntityTraits().setFillType(kAcGiFillAlways);

  AcGeVector3d u = AcGeVector3d::kXAxis;
  AcGeVector3d w = AcGeVector3d::kZAxis;
  AcGeMatrix3d eyeToWorld;
  draw->viewport().getEyeToWorldTransform(eyeToWorld);
  const AcGeVector3d eyeZ = (eyeToWorld * AcGeVector3d::kZAxis).normal();
  if (std::abs(AcGeVector3d::kZAxis.angleTo(eyeZ) - std::numbers::pi / 2.0) < kSideViewTolerance) {
    u = (eyeToWorld * AcGeVector3d::kXAxis).normal();
    w = eyeZ;
  }
  const AcGeVector3d v = w.crossProduct(u);
  const double a = s * kBarHalfWidth;
  for (const double side : {kBarOffset, -kBarOffset}) {
    const AcGePoint3d center = point + u * (side * s);
    const AcGePoint3d corners[4] = {center - u * a - v * s, center - u * a + v * s, center + u * a + v * s,
                                    center + u * a - v * s};
    draw->geometry().polygon(4, corners);
  }
}

AcDbGripData* NewGrip(const AcGePoint3d& point, int index, GripToolTipFuncPtr toolTip) {
  AcDbGripData* grip = InitGripData();
  grip->setGripPoint(point);
  grip->setAppData(MvAcSpace::GripIndexHolder(index));
  grip->setToolTipFunc(toolTip);
  return grip;
}

}  // namespace

Acad::ErrorStatus MvAcSpace::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                              AcDbIntArray&) const {
  const MvSpace::Vertices& vertices = space->boundary;
  const double z = space->elevation;
  for (size_t k = 0; k < vertices.size(); ++k) {
    const AcGePoint2d& a = vertices[k].point;
    const AcGePoint2d& b = vertices[(k + 1) % vertices.size()].point;
    gripPoints.append(AcGePoint3d(a.x, a.y, z));
    osnapModes.append(kVertexGrip);
    gripPoints.append(AcGePoint3d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, z));
    osnapModes.append(kEdgeGrip);
  }
  return Acad::eOk;
}

Acad::ErrorStatus MvAcSpace::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                              int) const {
  AcGePoint3dArray points;
  AcDbIntArray modes;
  AcDbIntArray geomIds;
  subGetGripPoints(points, modes, geomIds);
  for (int i = 0; i < points.length(); ++i) {
    const bool edge = modes[i] == kEdgeGrip;
    AcDbGripData* grip = NewGrip(points[i], i, edge ? &EdgeToolTip : &VertexToolTip);
    if (edge) grip->setViewportDraw(&DrawEdgeGrip);
    grips.append(grip);
  }
  const AcGePoint2d center = space->GetCenter();
  grips.append(NewGrip(AcGePoint3d(center.x, center.y, space->elevation),
                       2 * static_cast<int>(space->boundary.size()), &LocationToolTip));
  return Acad::eOk;
}

Acad::ErrorStatus MvAcSpace::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  if (indices.isEmpty()) return Acad::eOk;
  MvSpace::Vertices& vertices = space->boundary;
  const int count = static_cast<int>(vertices.size());
  if (indices[0] >= 2 * count) return AcDbEntity::subMoveGripPointsAt(indices, offset);

  const MvSpace::Vertices kept = vertices;
  // The offset in the room's plane: its part along the normal is dropped.
  const AcDbPlaneFrame plane(space->normal, 0.0);
  const AcGePoint2d moved = plane.toPlane(AcGePoint3d::kOrigin + offset);
  const AcGeVector2d step(moved.x, moved.y);
  for (const int index : indices) {
    if (index < 0 || index >= 2 * count) continue;
    const int k = index / 2;
    vertices[static_cast<size_t>(k)].point += step;
    if (index % 2 == 1) vertices[static_cast<size_t>((k + 1) % count)].point += step;
  }
  if (!space->IsValid(false)) vertices = kept;
  return Acad::eOk;
}

Acad::ErrorStatus MvAcSpace::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                 int) {
  AcDbIntArray indices;
  for (void* data : gripAppData) {
    if (data != nullptr) indices.append(*static_cast<int*>(data));
  }
  return subMoveGripPointsAt(indices, offset);
}

Acad::ErrorStatus MvAcSpace::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d& pickPoint,
                                               const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                               AcDbIntArray&) const {
  assertReadEnabled();
  const MvSpace& room = *space;
  switch (osnapMode) {
    case AcDb::kOsModeEnd:
    case AcDb::kOsModeNode: {
      if (room.boundary.size() < 2) break;
      double best = std::numeric_limits<double>::infinity();
      AcGePoint3d nearest;
      for (const MvSpace::Vertex& vertex : room.boundary) {
        const AcGePoint3d point(vertex.point.x, vertex.point.y, room.elevation);
        const double distance = point.distanceTo(pickPoint);
        if (distance < best) {
          best = distance;
          nearest = point;
        }
      }
      snapPoints.append(nearest);
      break;
    }
    case AcDb::kOsModeMid:
    case AcDb::kOsModeIns: {
      const AcGePoint2d center = room.GetCenter();
      snapPoints.append(AcGePoint3d(center.x, center.y, room.elevation));
      break;
    }
    case AcDb::kOsModeCen:
    case AcDb::kOsModeNear: {
      AcGePoint3d nearest;
      if (ClosestPointOnSpaceBoundary(room, pickPoint, nearest)) snapPoints.append(nearest);
      break;
    }
    default:
      break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus MvAcSpace::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  AcGeVector3d normal = space->normal;
  double elevation = space->elevation;
  const AcGeMatrix2d local = xform.convertToLocal(normal, elevation);
  for (MvSpace::Vertex& vertex : space->boundary) vertex.point = local * vertex.point;
  space->normal = normal.normalize(AcGeContext::gTol);
  space->elevation = elevation;
  return Acad::eOk;
}
