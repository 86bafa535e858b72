#include "outline/PlanSegmentSet.h"

#include <algorithm>
#include <utility>

#include "product/MvBodyTransform.h"
#include "modeler/Body.h"
#include "util/MvGe.h"

namespace {

// Plain drawing-unit values: the clipping works in the drawing's own units.
constexpr double kPrismRadius = 1.0;
constexpr int kPrismApproximation = 4;
constexpr double kRunAllowance = 1e-5;
constexpr double kShortestPiece = 0.01;

AcGePoint3d FromModeler(const AModeler::Point3d& p) { return AcGePoint3d(p.x, p.y, p.z); }

bool IsEquivalentPoint(const AcGePoint3d& a, const AcGePoint3d& b) { return !PointLess(a, b) && !PointLess(b, a); }

// The pieces of the segment s-e that the prism along it keeps: each edge of the prism's
// face loops projected onto the segment.
void CollectPieces(const AModeler::Body& prism, const AcGePoint3d& s, const AcGePoint3d& e, PlanSegmentSet& pieces) {
  for (AModeler::Face* face = prism.faceList(); face != nullptr; face = face->next()) {
    AModeler::Edge* first = face->edgeLoop();
    if (first == nullptr) continue;
    AModeler::Edge* edge = first;
    do {
      AModeler::Edge* next = edge->next();
      if (next == nullptr) break;
      if (edge->isEulerEdge() && !edge->isBridge()) {
        const AcGePoint3d a = MvGe::ClosestPoint(s, e, FromModeler(edge->point()));
        const AcGePoint3d b = MvGe::ClosestPoint(s, e, FromModeler(next->point()));
        // On equal distance the second projection is the start.
        if (a.distanceTo(s) < b.distanceTo(s)) {
          pieces.Insert(a, b);
        } else {
          pieces.Insert(b, a);
        }
      }
      edge = next;
    } while (edge != first);
  }
}

// The pieces merged into runs (interval union: a piece that starts on the running run
// extends it, one that lies inside it is taken in); runs of at least kShortestPiece go
// into the result.
void MergeRuns(const PlanSegmentSet& pieces, PlanSegmentSet& result) {
  if (pieces.empty()) return;
  const auto keep = [&](const PlanSegment& run) {
    if (run.Length() >= kShortestPiece) result.Insert(run);
  };
  PlanSegment run = pieces[0];
  for (size_t i = 1; i < pieces.size(); ++i) {
    const PlanSegment& piece = pieces[i];
    if (MvGe::IsInBetween(run.start, run.end, piece.start, kRunAllowance)) {
      // The piece starts on the run: it extends it when it reaches further.
      if (run.start.distanceTo(piece.end) > run.start.distanceTo(run.end)) run.end = piece.end;
    } else if (MvGe::IsInBetween(piece.start, piece.end, run.end, kRunAllowance)) {
      run.end = piece.end;
    } else {
      keep(run);
      run = piece;
    }
  }
  keep(run);
}

}  // namespace

bool PlanSegmentSet::Less(const PlanSegment& a, const PlanSegment& b) {
  if (PointLess(a.start, b.start)) return true;
  if (PointLess(b.start, a.start)) return false;
  return PointLess(a.end, b.end);
}

bool PlanSegmentSet::Equivalent(const PlanSegment& a, const PlanSegment& b) {
  return IsEquivalentPoint(a.start, b.start) && IsEquivalentPoint(a.end, b.end);
}

bool PlanSegmentSet::Insert(const PlanSegment& segment) {
  if (std::any_of(segments.begin(), segments.end(),
                  [&](const PlanSegment& held) { return Equivalent(held, segment); })) {
    return false;
  }
  segments.insert(std::upper_bound(segments.begin(), segments.end(), segment, Less), segment);
  return true;
}

void ClipSegmentsByBody(PlanSegmentSet& segments, const AModeler::Body* cutBody) {
  if (cutBody == nullptr) return;
  PlanSegmentSet result;
  for (const PlanSegment& segment : segments) {
    AcGePoint3d s = segment.start, e = segment.end;
    if (PointLess(e, s)) std::swap(s, e);
    PlanSegmentSet pieces;
    try {
      AModeler::Body prism = AModeler::Body::cylinder(AModeler::Line3d(MvToModeler(s), MvToModeler(e)), kPrismRadius,
                                                      kPrismApproximation);
      prism -= AModeler::Body(*cutBody);
      CollectPieces(prism, s, e, pieces);
    } catch (const AModeler::ErrorCode&) {
      continue;
    }
    MergeRuns(pieces, result);
  }
  segments = std::move(result);
}
