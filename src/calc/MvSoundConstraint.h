// An air terminal's sound limit: which rating of the terminal's spectrum is limited and
// the largest value allowed. The terminal holds one by value and files its two fields in
// its own record.
#pragma once

#include <cstdint>

class MvSoundConstraint {
 public:
  // The rating a constraint limits; other values select no rating.
  enum SoundType : std::int32_t { eDBA = 0, eDBC = 1, eNC = 2, eNR = 3 };

  // The A-weighted level limited to 35 dB.
  MvSoundConstraint() = default;

  std::int32_t soundType = eDBA;
  // dB for the two levels, the rating number for NC and NR.
  double maxValue = 35.0;
};
