// A raster image handed to the geometry: width x height pixels of four bytes (blue,
// green, red, alpha), row by row. It refers to the caller's pixels and owns nothing.
#pragma once

#include "arx/AcAdesk.h"

class AcGiImageBGRA32 {
 public:
  AcGiImageBGRA32(Adesk::UInt32 width, Adesk::UInt32 height, const Adesk::UInt32* pixels)
      : width_(width), height_(height), pixels_(pixels) {}

  Adesk::UInt32 width() const { return width_; }
  Adesk::UInt32 height() const { return height_; }
  const Adesk::UInt32* image() const { return pixels_; }

 private:
  Adesk::UInt32 width_;
  Adesk::UInt32 height_;
  const Adesk::UInt32* pixels_;
};
