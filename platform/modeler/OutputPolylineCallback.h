// Receiver of hidden-line output (Body::hideDisplay): one polyline per call, its points
// in view space (z kept, the viewer on +Z), one edge per point naming the body edge the
// piece lies on, whether it closes on itself and whether it is visible or hidden.
#pragma once

#include "modeler/Point3d.h"

namespace AModeler {

class Edge;

class OutputPolylineCallback {
 public:
  virtual ~OutputPolylineCallback() = default;
  virtual void outputPolyline(Edge* edges[], const Point3d points[], int count, bool closed,
                              bool visible) = 0;
  // Circle output; this modeler gives every curve as polylines and does not call it.
  virtual void outputCircle(Edge* edge, const Point3d& centre, double radius, bool visible) {}
};

}  // namespace AModeler
