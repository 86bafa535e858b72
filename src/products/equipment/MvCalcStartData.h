// The air start point of a piece of equipment: its system class, its air flow, three
// values that only the suite's other modules interpret (this module stores, files and
// copies them) and the sound levels at that point. A plain value type.
//
// The start points of a product are kept by start-point index, the index of the product
// joint at which the start point lies, in ascending order (MvStartPointMap).
#pragma once

#include <cstdint>
#include <map>

#include "calc/MvSoundArray.h"
#include "settings/MvSystemClass.h"

struct MvCalcStartData {
  std::int32_t systemClass = MvDef::eNoSystemClass;  // an MvDef::SystemClass
  double value1 = 0.0;
  double value2 = 0.0;
  double flow = 0.0;  // in the unit of a product's flow
  double value3 = 0.0;
  MvSoundArray sound;  // the 8 octave bands 63 to 8000 Hz
};

using MvStartPointMap = std::map<std::int32_t, MvCalcStartData>;

// Copies the start-point data between two records that carry it under the same names
// (a start-point record and an air handler's start joint, either way).
template <class From, class To>
void CopyStartPointData(const From& from, To& to) {
  to.systemClass = from.systemClass;
  to.value1 = from.value1;
  to.value2 = from.value2;
  to.flow = from.flow;
  to.value3 = from.value3;
  to.sound = from.sound;
}
