// One section of an air-handling unit: its size, its name (shown in the unit's listing)
// and its placement in the unit's coordinates. Its origin is the corner from which it
// extends along its x axis by length, its y axis by width and its z axis by height.
// A plain value type.
#pragma once

#include <string>

#include "util/MvSituation.h"

struct MvFunctionPart {
  double height = 0.0;
  double width = 0.0;
  double length = 0.0;
  std::string name;
  MvSituation situation;
};
