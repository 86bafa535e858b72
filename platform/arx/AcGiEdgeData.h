// Per-edge attributes of a shell or mesh. The arrays are the caller's: this object only
// points at them for the duration of the drawing call.
#pragma once

#include "arx/AcAdesk.h"

class AcGiEdgeData {
 public:
  virtual ~AcGiEdgeData() = default;
  // One entry per edge (kAcGiVisible, kAcGiInvisible, kAcGiSilhouette).
  void setVisibility(Adesk::UInt8* visibility) { visibility_ = visibility; }
  Adesk::UInt8* visibility() const { return visibility_; }
  void setColors(const short* colors) { colors_ = colors; }
  const short* colors() const { return colors_; }

 private:
  Adesk::UInt8* visibility_ = nullptr;
  const short* colors_ = nullptr;
};
