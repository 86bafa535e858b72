// Internal: the plain indexed form of a body that builders, Booleans and merges fill
// and Body::build turns into vertices, faces and paired half-edges.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "modeler/Plane.h"

namespace AModeler {

struct PolyFace {
  std::vector<int> loop;      // vertex indices, counter-clockwise seen from outside
  std::vector<char> bridge;   // per loop edge (loop[i] -> loop[i+1]); empty: none
  Plane plane;
  bool hasPlane = false;      // false: computed from the loop
  int surface = 0;
  uint32_t flags = 0;
};

struct PolyMesh {
  std::vector<Point3d> points;
  std::vector<PolyFace> faces;

  int addPoint(const Point3d& p) {
    points.push_back(p);
    return static_cast<int>(points.size()) - 1;
  }
  // Room for the points and faces a builder knows it will add, so that a large mesh is
  // not grown, and copied, step by step.
  void reserve(size_t pointCount, size_t faceCount) {
    points.reserve(points.size() + pointCount);
    faces.reserve(faces.size() + faceCount);
  }
  PolyFace& addFace(std::vector<int> loop, int surface = 0) {
    faces.emplace_back();
    faces.back().loop = std::move(loop);
    faces.back().surface = surface;
    return faces.back();
  }
};

// No coordinate NaN or infinite: what every point the modeler builds on must be (the
// exact kernel cannot hold such a number).
inline bool isFinite(const Vector3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool isFinite(const Point3d& p) { return isFinite(p.asVector()); }

// Newell normal of a loop (its length is twice the loop's area).
Vector3d newellVector(const std::vector<Point3d>& points, const std::vector<int>& loop);

}  // namespace AModeler
