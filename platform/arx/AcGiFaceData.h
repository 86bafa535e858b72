// Per-face attributes of a shell or mesh. The arrays are the caller's: this object only
// points at them.
#pragma once

#include "acge/AcGeVector3d.h"
#include "arx/AcAdesk.h"

class AcGiFaceData {
 public:
  virtual ~AcGiFaceData() = default;
  // One colour index per face.
  void setColors(const short* colors) { colors_ = colors; }
  const short* colors() const { return colors_; }
  void setNormals(const AcGeVector3d* normals) { normals_ = normals; }
  const AcGeVector3d* normals() const { return normals_; }
  void setVisibility(Adesk::UInt8* visibility) { visibility_ = visibility; }
  Adesk::UInt8* visibility() const { return visibility_; }

 private:
  const short* colors_ = nullptr;
  const AcGeVector3d* normals_ = nullptr;
  Adesk::UInt8* visibility_ = nullptr;
};
