// A planar face of a body: one edge loop, counter-clockwise seen from outside the body
// (holes hang on the loop by bridge edges). Owned by its body.
//
// The plane is the one the face was made with (a Boolean result face keeps its source
// face's plane exactly, reversed when the source was subtracted); after a vertex moved it is recomputed from the loop (Newell).
// A face made on a curved surface carries that surface's id (non-zero); faces with equal
// ids are facets of one smooth surface and the edges between them are approximating.
#pragma once

#include "modeler/Edge.h"
#include "modeler/Plane.h"

namespace AModeler {

class Face : public Entity {
 public:
  Face() = default;

  Edge* edgeLoop() const { return loop_; }
  int edgeCount() const { return edgeCount_; }
  Face* next() const { return next_; }
  Body* body() const { return body_; }
  const Plane& plane() const;
  Vector3d normal() const { return plane().normal; }
  double area() const;  // of the loop, holes subtracted
  int surface() const { return surface_; }
  void setSurface(int id) { surface_ = id; }

 private:
  friend class Body;
  Body* body_ = nullptr;
  Edge* loop_ = nullptr;
  int edgeCount_ = 0;
  Face* next_ = nullptr;
  int surface_ = 0;
  int index_ = 0;  // position in the body's face list
  mutable Plane plane_;
};

}  // namespace AModeler
