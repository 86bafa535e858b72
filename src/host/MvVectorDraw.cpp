/*
 * Draws temporary line segments in XOR ink and removes them by drawing them again. A body's edges
 * get there through a hidden-line run: the view is built from VIEWDIR, the callback turns the
 * visible polylines into world segments, and Redraw shows them.
 */
#include "host/MvVectorDraw.h"

#include "arx/AcEdGrDraw.h"
#include "product/MvAcisModeler.h"
#include "host/MvAcSystemVariables.h"
#include "modeler/Body.h"
#include "util/MvGe.h"

namespace {

// The XOR ink: a segment drawn twice is gone.
constexpr int kXorInk = -1;
// The eye's distance from the origin for the view of ShowBodyEdges (drawing units).
constexpr double kEyeDistance = 2000.0;

void Draw(const MvVectorSegment& segment) {
  const ads_point from = {segment.start.x, segment.start.y, segment.start.z};
  const ads_point to = {segment.end.x, segment.end.y, segment.end.z};
  acedGrDraw(from, to, kXorInk, 0);
}

AcGePoint3d World(const AModeler::Transf3d& transform, const AModeler::Point3d& p) {
  const AModeler::Point3d w = transform * p;
  return AcGePoint3d(w.x, w.y, w.z);
}

}  // namespace

void MvVectorDraw::Redraw(bool erasePrevious) {
  // Nothing of this record is on the screen before its first draw, so drawing old segments then
  // would add lines, not remove them.
  if (firstDraw) {
    firstDraw = false;
  } else if (erasePrevious) {
    for (const MvVectorSegment& segment : previousSegments) Draw(segment);
  }
  // Must match exactly what is drawn next, because the next erase repeats these segments.
  previousSegments = newSegments;
  for (const MvVectorSegment& segment : newSegments) Draw(segment);
}

void MvVectorDraw::AddSegmentTo(const AcGePoint3d& point, int index) {
  if (index >= 0) {
    currentIndex = index;
  } else if (!currentIndex) {
    return;  // nothing to continue from
  } else {
    index = *currentIndex;
  }
  // With an empty list, index 0 gives k = 1, and the list grows to two so that segment 0 exists to
  // supply the start. A following negative index continues at k = 2, from the same start.
  const size_t k = static_cast<size_t>(index) + 1;
  if (k >= newSegments.size()) newSegments.resize(k + 1);
  newSegments[k] = {newSegments[k - 1].start, point};
  currentIndex = static_cast<int>(k);
}

void MvVectorAModelerCallBack::outputPolyline(AModeler::Edge*[], const AModeler::Point3d points[], int count,
                                              bool closed, bool visible) {
  if (!visible || count <= 0) return;
  // Four points give four segments when closed, the last running from point 3 back to point 0
  // through the modulo, and three when open.
  const int segments = closed ? count : count - 1;
  for (int i = 0; i < segments; ++i) {
    target->newSegments.push_back({World(viewToWorld, points[i]), World(viewToWorld, points[(i + 1) % count])});
  }
}

void ShowProductEdges(MvVectorDraw& target, MvProduct* product, int resolution) {
  if (product == nullptr) return;
  MvAcisModeler modeler;
  modeler.SetResolution(resolution);
  try {
    if (!modeler.MakeProductBody(product, MvAcisModeler::kInsulated, 0.0, true, false)) return;
  } catch (const AModeler::ErrorCode&) {
    return;
  }
  ShowBodyEdges(target, modeler.GetBody());
}

void ShowBodyEdges(MvVectorDraw& target, const AModeler::Body& body) {
  AcGeVector3d viewDir;
  if (!MvAcGetSysVarPoint("VIEWDIR", viewDir)) return;
  const AcGeVector3d direction = MvAcUcsToWcsVector(viewDir);
  // Cleared only once VIEWDIR has been read, so a failed read leaves the record's segments as they
  // were.
  target.newSegments.clear();
  const AcGePoint3d eye = MvGe::Polar(AcGePoint3d::kOrigin, direction, kEyeDistance);
  // The view's up direction: the world Y axis, or Z when looking along Y.
  const AcGeVector3d up = direction.isParallelTo(AcGeVector3d::kYAxis) ? AcGeVector3d::kZAxis : AcGeVector3d::kYAxis;
  try {
    const AModeler::Transf3d view =
        AModeler::Transf3d::view(AModeler::Point3d(eye.x, eye.y, eye.z), AModeler::Point3d(0, 0, 0),
                                 AModeler::Vector3d(up.x, up.y, up.z));
    MvVectorAModelerCallBack callback(&target, view.inverse());
    // Runs on a temporary copy, leaving the caller's body untouched.
    AModeler::Body(body).hideDisplay(view, &callback, true, 0, nullptr);
  } catch (const AModeler::ErrorCode&) {
    return;
  }
  target.Redraw(false);
}
