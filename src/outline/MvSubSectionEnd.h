// One end of a sub-section: a world point and the index of the product joint that lies
// there, or -1 when the end is a centre, a junction or another computed point. A plain
// value.
#pragma once

#include <cstdint>

#include "acge/AcGePoint3d.h"

struct MvSubSectionEnd {
  MvSubSectionEnd() = default;
  MvSubSectionEnd(const AcGePoint3d& point, std::int32_t jointIndex) : point(point), jointIndex(jointIndex) {}

  bool IsAtJoint() const { return jointIndex >= 0; }

  AcGePoint3d point{0.0, 0.0, 0.0};
  std::int32_t jointIndex = -1;
};
