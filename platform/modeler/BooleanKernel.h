// Internal: the exact-arithmetic kernel behind Booleans, hulls and interference (CGAL
// corefinement on exact predicates and constructions, confined to BooleanKernel.cpp).
// Triangles are counter-clockwise seen from outside; `source` tells for every triangle
// which input face it is a part of.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "modeler/Body.h"

namespace AModeler {

// The kernel's own coordinates of a result's points, one for each of `points` (which
// are these rounded to doubles). Opaque outside the kernel.
struct ExactPoints;

struct TriangleSoup {
  std::vector<Point3d> points;
  std::vector<std::array<int, 3>> triangles;
  std::vector<int> source;
  // Every point exactly as the kernel made it: set on a Boolean's result and kept through
  // transforms (null on soups of doubles). Shared, never changed in place. The transforms
  // made since are in exactMoves, in order, applied only when the exact points are asked
  // for (exactPointsOf): most bodies are placed once and never asked.
  std::shared_ptr<const ExactPoints> exact;
  std::vector<Transf3d> exactMoves;
  // The points a Boolean on this soup as an operand starts from, where set (`points`
  // otherwise): a Boolean's result gets the points of crossingCornersExact found among
  // its triangles about the points rounding moved (dropped by transforms); an operand
  // can be given those found among all its triangles, or `exact`.
  std::shared_ptr<const ExactPoints> start;
};

// Rounded, points constructed where faces meet at a shallow angle can fold a triangle
// through another, and the kernel refuses a self-intersecting operand. These are the
// soup's points rounded, except at the corners of triangles that cross (or fold flat)
// once rounded, which keep their exact coordinates; null where rounding breaks nothing
// or the soup has no exact points. Exact coordinates cost exact arithmetic in every
// later Boolean on them, so only those corners keep them.
std::shared_ptr<const ExactPoints> crossingCornersExact(const TriangleSoup& soup);

// The soup's points exactly as the kernel made them, moved by every transform since; null
// on a soup of doubles.
std::shared_ptr<const ExactPoints> exactPointsOf(const TriangleSoup& soup);

// Moves the soup by `t`: the doubles as Body moves its vertices, the exact points exactly
// once asked for (an invertible affine map keeps a mesh free of self-intersections), and a
// mirror reverses the triangles.
void transformSoup(TriangleSoup& soup, const Transf3d& t);

enum class BooleanOp { kUnion, kDifference, kIntersection };

// a op b; the sources of both come through unchanged (callers keep them apart).
// Throws eInvalidBody for an operand that is not closed or holds a point that is not
// finite, eBooleanFailed otherwise.
TriangleSoup booleanOf(const TriangleSoup& a, const TriangleSoup& b, BooleanOp op);
// The same Boolean on Nef polyhedra, the path for what corefinement refuses: operands
// that share faces or touch along a face, coplanar overlaps, results that are non-manifold
// on the way. Exact and regularised; every result triangle gets the source of the operand
// face it lies in. Much slower than corefinement. Throws eInvalidBody for an operand that
// is not closed, eBooleanFailed for a result that is empty of volume where volume was
// expected or not a closed 2-manifold even with its touching parts told apart.
TriangleSoup nefBooleanOf(const TriangleSoup& a, const TriangleSoup& b, BooleanOp op);
// How many Booleans the Nef path made so far in this process (for the benchmarks).
long nefBooleanCount();
TriangleSoup convexHullOf(const std::vector<Point3d>& points);
Interference interferenceOf(const TriangleSoup& a, const TriangleSoup& b);
// The enclosed volume computed exactly and rounded once (a reference for tests).
double exactVolumeOf(const TriangleSoup& soup);

}  // namespace AModeler
