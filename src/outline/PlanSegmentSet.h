// Two-point plan segments in an ordered set without repeats, and their clipping by a
// cut body: the lines that the plan passes draw along a product's axis.
#pragma once

#include <cstddef>
#include <vector>

#include "acge/AcGePoint3d.h"

namespace AModeler {
class Body;
}  // namespace AModeler

struct PlanSegment {
  AcGePoint3d start;
  AcGePoint3d end;

  double Length() const { return start.distanceTo(end); }
};

// Segment order: by start point, then by end point, each by PointLess (points closer
// than 1e-5 are equivalent). Segments whose ends are equivalent at both ends are held
// once. The segments are kept in a vector sorted in that order; an insertion first looks
// for an equivalent segment, so the tolerant order never has to be transitive.
class PlanSegmentSet {
 public:
  using const_iterator = std::vector<PlanSegment>::const_iterator;

  // False (and the set unchanged) when an equivalent segment is held already.
  bool Insert(const PlanSegment& segment);
  bool Insert(const AcGePoint3d& start, const AcGePoint3d& end) { return Insert(PlanSegment{start, end}); }
  void Clear() { segments.clear(); }

  bool empty() const { return segments.empty(); }
  size_t size() const { return segments.size(); }
  const_iterator begin() const { return segments.begin(); }
  const_iterator end() const { return segments.end(); }
  const PlanSegment& operator[](size_t i) const { return segments[i]; }

  // Segment a precedes b.
  static bool Less(const PlanSegment& a, const PlanSegment& b);
  // Both ends within 1e-5.
  static bool Equivalent(const PlanSegment& a, const PlanSegment& b);

 private:
  std::vector<PlanSegment> segments;
};

// Replaces the set's segments by their parts outside the body (each from its lesser end
// by PointLess); the body is only read. Nothing changes without a body. A segment the
// modeler cannot clip is dropped; parts shorter than 0.01 are dropped.
void ClipSegmentsByBody(PlanSegmentSet& segments, const AModeler::Body* cutBody);
