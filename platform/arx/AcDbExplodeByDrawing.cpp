/*
 * Breaks an entity into plain ones by running its world drawing into a recorder and turning what
 * was recorded into polylines and circles. subExplode admits only entities of classes that are not
 * built in, and acdbExplodeByWorldDraw does the work. Copies of nested entities are collected
 * while the drawing runs, recorded items afterwards, and the caller's array is filled last of all.
 */
#include "arx/AcDbExplodeByDrawing.h"

#include <cmath>
#include <memory>
#include <vector>

#include "arx/AcDbCircle.h"
#include "arx/AcDbPolyline.h"
#include "arx/AcGiRecordingSession.h"
#include "arx/AcRxClass.h"

namespace {

using Kind = AcGiRecordedItem::Kind;

// The plane's normal of the points (Newell's sum), or of any plane through a straight
// run; zero for coincident points.
AcGeVector3d PlaneNormal(const std::vector<AcGePoint3d>& points) {
  AcGeVector3d sum;
  for (size_t i = 0; i < points.size(); ++i) {
    const AcGePoint3d& a = points[i];
    const AcGePoint3d& b = points[(i + 1) % points.size()];
    sum += AcGeVector3d((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
  }
  // Newell's sum is twice the enclosed area along the normal: the unit square run counterclockwise
  // in XY sums to (0, 0, 2), giving +Z.
  if (!sum.isZeroLength()) return sum.normal();
  for (const AcGePoint3d& p : points) {
    const AcGeVector3d run = p - points.front();
    if (run.isZeroLength()) continue;
    // A straight run lies flat when it can: in the plane of world Z.
    const AcGeVector3d flat = run.crossProduct(AcGeVector3d::kZAxis).crossProduct(run);
    // The double cross product is the part of world Z at right angles to the run: a run along X
    // gives +Z. A vertical run leaves nothing, hence perpVector.
    return flat.isZeroLength() ? run.perpVector().normal() : flat.normal();
  }
  return AcGeVector3d();
}

// The polyline in its plane, or null when its points leave it.
AcDbPolyline* PlanarPolyline(const std::vector<AcGePoint3d>& points) {
  const AcGeVector3d z = PlaneNormal(points);
  if (points.size() < 2 || z.isZeroLength()) return nullptr;
  const AcGeVector3d x = z.perpVector().normal();
  const AcGeVector3d y = z.crossProduct(x);
  const double elevation = points.front().asVector().dotProduct(z);
  double size = 1.0;
  for (const AcGePoint3d& p : points) size = std::max(size, p.asVector().length());
  auto polyline = std::make_unique<AcDbPolyline>(static_cast<unsigned int>(points.size()));
  polyline->setNormal(z);
  polyline->setElevation(elevation);
  for (const AcGePoint3d& p : points) {
    const AcGeVector3d v = p.asVector();
    // The tolerance grows with distance from the origin: 1e-9 up to length 1, 1e-6 at length 1000.
    if (std::fabs(v.dotProduct(z) - elevation) > 1e-9 * size) return nullptr;
    polyline->addVertexAt(polyline->numVerts(), AcGePoint2d(v.dotProduct(x), v.dotProduct(y)));
  }
  return polyline.release();
}

}  // namespace

Acad::ErrorStatus AcDbEntity::subExplode(AcDbVoidPtrArray& entitySet) const {
  if (isA() == nullptr || isA()->isBuiltin()) return Acad::eNotApplicable;
  return acdbExplodeByWorldDraw(*this, entitySet);
}

Acad::ErrorStatus acdbExplodeByWorldDraw(const AcDbEntity& entity, AcDbVoidPtrArray& entitySet) {
  std::vector<std::unique_ptr<AcDbEntity>> parts;
  AcGiGeometryRecorder recorder;
  AcGiRecordingSession session(recorder, entity.database(), AcGiRecordingViewport(), kAcGiForExplode);
  session.setNestedEntityTaker([&](const AcDbEntity& nested, const AcGeMatrix3d& modelToWorld) {
    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(nested.clone()));
    if (copy != nullptr && copy->transformBy(modelToWorld) == Acad::eOk) parts.push_back(std::move(copy));
    return true;
  });
  // Starting from the entity's own colour lets the loop below tell a colour the drawing chose from
  // the default.
  session.traits().setColor(entity.colorIndex());
  // The drawing does not change the entity; the host's drawing interface takes it as
  // a drawable all the same.
  session.drawDrawable(const_cast<AcDbEntity*>(&entity));
  for (const AcGiRecordedItem& item : recorder.items()) {
    if (item.fromViewportDraw) continue;
    std::unique_ptr<AcDbEntity> part;
    if (item.kind == Kind::kPolyline) {
      part.reset(PlanarPolyline(item.points));
    } else if (item.kind == Kind::kCircle) {
      part = std::make_unique<AcDbCircle>(item.points.front(), item.normal, item.radius);
    }
    if (part == nullptr) continue;
    // Must come before setColorIndex, since it copies the entity's colour too.
    part->setPropertiesFrom(&entity);
    if (item.traits.color != entity.colorIndex()) part->setColorIndex(item.traits.color);
    parts.push_back(std::move(part));
  }
  // Ownership passes to the caller only here; a throw while drawing frees the parts.
  for (auto& part : parts) entitySet.append(part.release());
  return Acad::eOk;
}
