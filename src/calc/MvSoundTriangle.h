// One triangle of the sound-point grid: its corners in the flow/pressure plane and the
// positions of those corners in the grid's list of unique points. A plain value type.
#pragma once

#include <array>
#include <cstdint>

#include "acge/AcGePoint2d.h"

class MvSoundTriangle {
 public:
  // Corners at the origin, indices -1, until the grid fills them.
  MvSoundTriangle() = default;

  // x is the flow, y the pressure.
  std::array<AcGePoint2d, 3> corners{};
  // 0-based positions in the grid's unique points; -1 for none.
  std::array<std::int32_t, 3> cornerIndices{-1, -1, -1};
};
