// Delaunay triangles of a point set as Qhull computes them, for comparison only.
#pragma once

#include <array>
#include <set>
#include <vector>

namespace geompack::test {

// Each triangle as its three 0-based point positions in ascending order.
using TriangleSet = std::set<std::array<int, 3>>;

// Triangulates the points (x0, y0, x1, y1, ...) with Qhull; empty when Qhull fails.
TriangleSet QhullDelaunay(const std::vector<double>& xy);

}  // namespace geompack::test
