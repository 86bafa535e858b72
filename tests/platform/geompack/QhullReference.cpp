/*
 * Runs Qhull on a flat list of planar coordinates and turns each lower Delaunay facet into a
 * sorted index triple, so Qhull's facet and vertex order cannot affect comparisons.
 */
#include "QhullReference.h"

#include <algorithm>
#include <cstdio>

extern "C" {
#include <libqhull_r/qhull_ra.h>
}

namespace geompack::test {

TriangleSet QhullDelaunay(const std::vector<double>& xy) {
  qhT context;
  qhT* qh = &context;
  qh_zero(qh, stderr);
  std::vector<coordT> points(xy.begin(), xy.end());
  // Qt splits facets with more than three cocircular points into triangles, so three indices per
  // facet suffice.
  char flags[] = "qhull d Qt Qbb";
  TriangleSet result;
  const int count = static_cast<int>(points.size() / 2);
  if (qh_new_qhull(qh, 2, count, points.data(), False, flags, nullptr, stderr) == 0) {
    // The list ends in a sentinel facet whose next is null, which must not be read as a triangle.
    for (facetT* facet = qh->facet_list; facet && facet->next; facet = facet->next) {
      if (facet->upperdelaunay) continue;
      std::array<int, 3> tri{};
      std::size_t k = 0;
      void** slot = &facet->vertices->e[0].p;
      for (; *slot && k < 3; ++slot) {
        tri[k++] = qh_pointid(qh, static_cast<vertexT*>(*slot)->point);
      }
      std::sort(tri.begin(), tri.end());
      result.insert(tri);
    }
  }
  qh_freeqhull(qh, !qh_ALL);
  int curlong = 0, totlong = 0;
  qh_memfreeshort(qh, &curlong, &totlong);
  return result;
}

}  // namespace geompack::test
