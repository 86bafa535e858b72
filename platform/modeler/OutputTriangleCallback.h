// Receiver of a body's triangulation (Body::triangulate). Each call gives one output
// polygon (a triangle, or a whole convex quadrilateral face when asked) as the loop edges
// that start at its corners, in order: edges[i]->next() == edges[i+1] exactly when the
// side from corner i to corner i+1 is a side of the face rather than an added diagonal.
#pragma once

namespace AModeler {

class Edge;
class Vertex;

class OutputTriangleCallback {
 public:
  virtual ~OutputTriangleCallback() = default;
  virtual void outputTriangle(Edge* edges[], int edgeCount) = 0;
  // Strip output; this modeler never produces strips and does not call it.
  virtual void outputTriangleStrip(Vertex* vertices[], int vertexCount) {}
};

}  // namespace AModeler
