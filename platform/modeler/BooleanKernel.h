// Internal: the exact-arithmetic kernel behind Booleans, hulls and interference (CGAL
// corefinement on exact predicates and constructions, confined to BooleanKernel.cpp).
// Triangles are counter-clockwise seen from outside; `source` tells for every triangle
// which input face it is a part of.
#pragma once

#include <array>
#include <vector>

#include "modeler/Body.h"

namespace AModeler {

struct TriangleSoup {
  std::vector<Point3d> points;
  std::vector<std::array<int, 3>> triangles;
  std::vector<int> source;
};

enum class BooleanOp { kUnion, kDifference, kIntersection };

// a op b; the sources of both come through unchanged (callers keep them apart).
// Throws eInvalidBody for an operand that is not closed, eBooleanFailed otherwise.
TriangleSoup booleanOf(const TriangleSoup& a, const TriangleSoup& b, BooleanOp op);
TriangleSoup convexHullOf(const std::vector<Point3d>& points);
Interference interferenceOf(const TriangleSoup& a, const TriangleSoup& b);
// The enclosed volume computed exactly and rounded once (a reference for tests).
double exactVolumeOf(const TriangleSoup& soup);

}  // namespace AModeler
