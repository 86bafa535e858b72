/*
 * Handles the leaves of the curve walk: Intersect hands its own segment to the other piece, and
 * IntersectSegment computes the crossing of two segments and adds the record.
 */
#include "dataproduct/MvPWLFunction.h"

#include "util/MvGe.h"

MvPWLFunction::MvPWLFunction(const AcGePoint3d& start, const AcGePoint3d& end) : start(start), end(end) {
  box.Extend(start);
  box.Extend(end);
}

bool MvPWLFunction::Intersect(const MvPWLPtr& other, bool receiverFirst,
                              std::vector<MvPWLIntersection>& records) const {
  if (!other || !other->box.Overlaps(box)) return false;
  // The other piece is now the one asked, so the flag is inverted. With receiverFirst true,
  // swapped arrives as false and the segment passed in, this one, is recorded first.
  return other->IntersectSegment(box, start, end, !receiverFirst, records);
}

bool MvPWLFunction::IntersectSegment(const MvPWLBox& other, const AcGePoint3d& otherStart, const AcGePoint3d& otherEnd,
                                     bool swapped, std::vector<MvPWLIntersection>& records) const {
  if (!box.Overlaps(other)) return false;
  AcGePoint3d point;
  if (!MvGe::Intersection(start, end - start, otherStart, otherEnd - otherStart, point)) return false;
  if (swapped) {
    records.push_back({point, start, end, otherStart, otherEnd});
  } else {
    records.push_back({point, otherStart, otherEnd, start, end});
  }
  return true;
}
