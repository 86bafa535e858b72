// A start joint of the air handler tests: its shape, sizes, place and system class as
// given, its start-point values base + 1 to base + 4 (value1, value2, flow, value3) and its
// band levels base + 10 to base + 17, so that every field tells where it came from.
#pragma once

#include <cstdint>

#include "products/equipment/MvStartJoint.h"

inline MvStartJoint SampleStartJoint(std::int32_t shape, double size1, double size2, const MvSituation& at,
                                     double base, std::int32_t systemClass) {
  MvStartJoint start;
  start.shape = shape;
  start.size1 = size1;
  start.size2 = size2;
  start.situation = at;
  start.value1 = base + 1;
  start.value2 = base + 2;
  start.flow = base + 3;
  start.value3 = base + 4;
  start.systemClass = systemClass;
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) start.sound.SetAt(band, base + 10 + band);
  return start;
}
