// One measured point of a sound-point diagram (a flow, the pressure there and the
// spectrum measured), and the ordered list of such points that every performance diagram
// carries by value.
#pragma once

#include <vector>

#include "calc/MvSoundArray.h"

class MvSoundPoint {
 public:
  // Flow and pressure 0 until the creator sets them; a zero spectrum.
  MvSoundPoint() = default;

  double flow = 0.0;
  double pressure = 0.0;
  MvSoundArray sound;
};

using MvSoundPoints = std::vector<MvSoundPoint>;
