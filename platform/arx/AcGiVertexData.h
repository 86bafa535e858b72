// Per-vertex attributes of a shell or mesh. The array is the caller's: this object only
// points at it.
#pragma once

#include "acge/AcGeVector3d.h"

class AcGiVertexData {
 public:
  virtual ~AcGiVertexData() = default;
  void setNormals(const AcGeVector3d* normals) { normals_ = normals; }
  const AcGeVector3d* normals() const { return normals_; }

 private:
  const AcGeVector3d* normals_ = nullptr;
};
