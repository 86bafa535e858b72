// A half-edge: one side of an edge, in the edge loop of one face, running from its
// vertex to the vertex of the next edge of the loop. Owned by its body.
//
// Kinds (frozen): a bridge edge joins a hole of a face to the face's outer boundary so
// that every face has a single loop; it comes in two halves in the same loop and is not
// an Euler edge. An approximating edge is a facet edge between two faces of one curved
// surface (the side facets of a cylinder); every other edge is sharp.
#pragma once

#include "modeler/Entity.h"
#include "modeler/Vertex.h"

namespace AModeler {

class Face;

class Edge : public Entity {
 public:
  Edge() = default;

  Vertex* vertex() const { return vertex_; }
  const Point3d& point() const { return vertex_->point(); }  // the start point
  Edge* next() const { return next_; }                       // next in the face loop
  Edge* prev() const { return prev_; }
  Edge* partner() const { return partner_; }  // the other half; null on an open body
  Face* face() const { return face_; }
  bool isEulerEdge() const { return !bridge_; }
  bool isBridge() const { return bridge_; }
  bool isApproximating() const { return approximating_; }

 private:
  friend class Body;
  Vertex* vertex_ = nullptr;
  Edge* next_ = nullptr;
  Edge* prev_ = nullptr;
  Edge* partner_ = nullptr;
  Face* face_ = nullptr;
  bool bridge_ = false;
  bool approximating_ = false;
};

}  // namespace AModeler
