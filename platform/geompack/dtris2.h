// Delaunay triangulation of a set of points in the plane, with the calling contract of
// the classic `dtris2` routine: the points are inserted one by one in ascending order of
// x and then y, and after each insertion edges are swapped until the triangulation is
// Delaunay again. An edge is swapped only when the other diagonal of its quadrilateral is
// strictly better by the in-circle criterion beyond a relative tolerance of 100 machine
// epsilons, so four (nearly) co-circular points keep the diagonal that insertion made.
// Callers that interpolate over grid-like point sets depend on that choice.
//
// The routine prints nothing and keeps no state between calls.
#pragma once

#include <span>

namespace geompack {

// Results of `dtris2`.
enum Dtris2Status : int {
  kDtris2Ok = 0,
  // Fewer than three points, a base other than 0 or 1, or a coordinate that is not finite.
  kDtris2BadInput = 1,
  // The output arrays cannot hold the triangulation (3 entries per triangle are needed,
  // and a triangulation of n points has at most 2n - 5 triangles).
  kDtris2NoRoom = 2,
  // Two points coincide within the relative tolerance: their x and their y both differ
  // by at most 100 machine epsilons times (the larger magnitude + 1).
  kDtris2CoincidentPoints = 3,
  // All points lie on one line within the tolerance.
  kDtris2CollinearPoints = 4,
  // A point could not be joined to the triangulation (it lies on the extension of the
  // hull within the tolerance on every side it could see).
  kDtris2NoVisibleEdge = 5,
};

// Triangulates `point_num` points whose coordinates are `point_xy` (x0, y0, x1, y1, ...).
// Point and triangle numbers in the output start at `base` (0 or 1).
//
// On success returns kDtris2Ok and sets `tri_num` to the number of triangles; for each
// triangle t (0-based position in the output), `tri_vert[3t + i]` (i = 0, 1, 2) are its
// corners as point numbers, counter-clockwise, and `tri_nabe[3t + i]` is the number of
// the triangle across the edge from corner i to corner i + 1 (mod 3), or -1 on the hull.
// On failure `tri_num` is 0 and the arrays' contents are unspecified.
// The arrays belong to the caller; the routine writes only within their extents.
int dtris2(int point_num, int base, std::span<const double> point_xy, int& tri_num,
           std::span<int> tri_vert, std::span<int> tri_nabe);

}  // namespace geompack
