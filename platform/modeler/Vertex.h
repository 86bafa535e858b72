// A vertex of a body. Owned by its body; stays valid until the body is rebuilt
// (init, assignment, transforms keep it; Booleans and merges replace every entity).
#pragma once

#include "modeler/Entity.h"
#include "modeler/Point3d.h"

namespace AModeler {

class Body;

class Vertex : public Entity {
 public:
  Vertex(Body* owner, const Point3d& p) : body_(owner), point_(p) {}

  const Point3d& point() const { return point_; }
  // Moves the vertex. The planes of the faces around it are recomputed from their
  // vertices the next time a plane is asked for.
  void setPoint(const Point3d& p);
  Vertex* next() const { return next_; }
  Body* body() const { return body_; }

 private:
  friend class Body;
  Body* body_;
  Point3d point_;
  Vertex* next_ = nullptr;
  int index_ = 0;
};

}  // namespace AModeler
