// What a profile vertex says about the profile edge that starts at it (frozen):
//   kUnspecified: a straight edge to the next vertex;
//   kArc3d: a circular arc about `centre` to the next vertex, counter-clockwise about
//     the profile's normal, its radius the start vertex's distance from the centre;
//   kBulge: the arc whose bulge (tan of a quarter of its included angle, positive
//     counter-clockwise about the normal) is `bulge`; bulge 0 is a straight edge.
// Arcs are cut into ceil(approximation × angle / 2π) chords (at least one) with their
// points on the circle; `approximation` is the chord count of a full circle.
#pragma once

#include "modeler/Point3d.h"

namespace AModeler {

struct PolygonVertexData {
  enum Type { kUnspecified = 0, kArc3d = 1, kBulge = 2 };

  Type type = kUnspecified;
  double bulge = 0;
  int approximation = 0;
  Point3d centre;

  PolygonVertexData() = default;
  PolygonVertexData(Type t, double b, int approx) : type(t), bulge(b), approximation(approx) {}
  // An arc vertex about a centre.
  PolygonVertexData(const Point3d& c, int approx) : type(kArc3d), approximation(approx), centre(c) {}
};

}  // namespace AModeler
