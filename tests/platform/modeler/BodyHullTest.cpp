/*
 * Checks convex hulls from the modeler against volumes computed by Qhull and against shapes whose
 * face and vertex counts are known beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>

#include <libqhull_r/libqhull_r.h>

#include "modeler/Body.h"

using namespace AModeler;

namespace {

double qhullVolume(const std::vector<Point3d>& pts) {
  std::vector<coordT> coords;
  for (const Point3d& p : pts) coords.insert(coords.end(), {p.x, p.y, p.z});
  qhT qhStorage;
  qhT* qh = &qhStorage;
  qh_zero(qh, stderr);
  // FA makes Qhull compute the total area and volume; totvol is filled only because of it.
  char options[] = "qhull FA Qt";
  const int rc = qh_new_qhull(qh, 3, static_cast<int>(pts.size()), coords.data(), False, options, nullptr, stderr);
  // A failed run yields -1, which also makes the caller's relative tolerance negative, so the
  // comparison fails.
  const double volume = rc == 0 ? qh->totvol : -1;
  qh_freeqhull(qh, !qh_ALL);
  int curlong = 0, totlong = 0;
  qh_memfreeshort(qh, &curlong, &totlong);
  return volume;
}

}  // namespace

TEST(BodyHull, VolumeEqualsQhullOnRandomPointSets) {
  std::mt19937 rng(24);
  std::uniform_real_distribution<double> coord(-100, 100);
  for (int trial = 0; trial < 10; ++trial) {
    // Sizes grow from 20 points to 290 in the last trial.
    std::vector<Point3d> pts(20 + trial * 30);
    for (Point3d& p : pts) p = Point3d(coord(rng), coord(rng), coord(rng));
    const Body hull = Body::convexHull(pts.data(), static_cast<int>(pts.size()));
    const double expected = qhullVolume(pts);
    EXPECT_NEAR(hull.volume(), expected, 1e-9 * expected) << trial;
    EXPECT_TRUE(hull.isValid());
    EXPECT_EQ(hull.vertexCount() - hull.edgeCount() + hull.faceCount(), 2);
  }
}

TEST(BodyHull, CoplanarHullFacesAreMerged) {
  // Eight box corners plus face centres: the hull is the box with six quadrilaterals.
  std::vector<Point3d> pts;
  // The three low bits of i are x, y and z: i = 5 gives (1, 0, 1).
  for (int i = 0; i < 8; ++i) pts.emplace_back(i & 1, (i >> 1) & 1, (i >> 2) & 1);
  // These two lie inside the z = 0 and y = 0 faces, so they must neither become vertices nor split
  // those faces.
  pts.emplace_back(0.5, 0.5, 0);
  pts.emplace_back(0.5, 0, 0.5);
  const Body hull = Body::convexHull(pts.data(), static_cast<int>(pts.size()));
  EXPECT_EQ(hull.faceCount(), 6);
  EXPECT_EQ(hull.vertexCount(), 8);
  EXPECT_NEAR(hull.volume(), 1, 1e-12);
}

TEST(BodyHull, RectangleToCircleReducerIsSmoothBetweenItsEnds) {
  const int n = 16;
  const Body r = Body::rectangleToCircleReducer(Point3d(-50, -30, 0), Vector2d{100, 60},
                                                Line3d(Point3d(0, 0, 200), Vector3d(0, 0, 1)), 25, n);
  EXPECT_TRUE(r.isValid());
  // Four rectangle corners plus one point per circle segment: 20 here.
  EXPECT_EQ(r.vertexCount(), 4 + n);
  int flatEnds = 0;
  // Only the two planar ends may have surface 0; the faces between them must carry a nonzero
  // value.
  for (Face* f = r.faceList(); f; f = f->next())
    if (f->surface() == 0) ++flatEnds;
  EXPECT_EQ(flatEnds, 2);
}
