// One start joint of an air-handling unit: both a connection end of the unit (its shape,
// cross-section sizes and placement, its x axis pointing out of the unit) and an air
// start point (system class, flow, the three carried values and the sound levels).
// A plain value type.
#pragma once

#include <cstdint>

#include "calc/MvSoundArray.h"
#include "util/MvSituation.h"
#include "settings/MvSystemClass.h"

struct MvStartJoint {
  // The stored joint shapes; any other value is rectangular too (writers use 1).
  static constexpr std::int32_t kCircular = 0;
  static constexpr std::int32_t kRectangular = 1;
  static constexpr std::int32_t kFlatOval = 2;

  double value1 = 0.0;
  double value2 = 0.0;
  double flow = 0.0;
  MvSoundArray sound;
  double value3 = 0.0;
  std::int32_t systemClass = MvDef::eNoSystemClass;  // an MvDef::SystemClass
  double size1 = 0.0;  // the diameter of a circular end, else the height
  double size2 = 0.0;  // the width of a rectangular or flat-oval end
  double spare = 0.0;  // held and copied, never filed
  std::int32_t shape = kCircular;
  MvSituation situation;
};
