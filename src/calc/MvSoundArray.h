// An octave-band sound spectrum: eight band levels in dB (63, 125, 250, 500, 1000, 2000,
// 4000 and 8000 Hz, index 0 to 7) with the whole-decibel A and C weighting tables.
// A plain value type, copied freely and passed by value; it owns nothing.
#pragma once

#include <cstdint>

#include "calc/MvNoiseRating.h"

// log10 of x when x is positive, else 0: the logarithm of all level arithmetic, so that
// silence and nonsense inputs give 0 instead of minus infinity or NaN.
double PositiveLog10(double x);

class MvSoundArray {
 public:
  static constexpr int kBandCount = 8;

  // All levels 0.
  MvSoundArray();
  MvSoundArray(double l63, double l125, double l250, double l500, double l1000, double l2000,
               double l4000, double l8000);
  // Copies the first eight doubles at levels, which must address eight doubles.
  explicit MvSoundArray(const double* levels);
  MvSoundArray(const MvSoundArray& other) = default;

  // Copies the eight levels of other (the weight tables are the same constants anyway)
  // and answers an independent copy of this array.
  MvSoundArray operator=(const MvSoundArray& other);

  // Writes the weight tables; the levels stay.
  void Initialize();
  void Set(double l63, double l125, double l250, double l500, double l1000, double l2000,
           double l4000, double l8000);
  // index 0 (63 Hz) to 7 (8000 Hz); not range-tested.
  void SetAt(int index, double value) { levels[index] = value; }
  double GetAt(int index) const { return levels[index]; }
  std::int32_t GetAWeight(int index) const { return aWeights[index]; }
  std::int32_t GetCWeight(int index) const { return cWeights[index]; }

  // Energetic sum per band; a level of 0 dB or less counts as silence.
  MvSoundArray operator+(const MvSoundArray& other) const;
  MvSoundArray operator+=(const MvSoundArray& other);
  // Per band this level minus the other, clamped below at 0 (not an energetic difference).
  MvSoundArray operator-(const MvSoundArray& other) const;
  // Every level multiplied by factor (a plain scaling of the decibel values).
  MvSoundArray operator*(double factor) const;

  // Energetic totals of the eight bands, plain, A-weighted and C-weighted. Unlike
  // operator+ these sum levels of 0 dB or less like any other.
  double dB() const;
  double dBA() const;
  double dBC() const;
  // Ratings of the levels truncated toward zero, 15 to 100.
  double NC() const;
  double NR() const;

 private:
  // The total of the levels each shifted by weights (null: unshifted).
  double Total(const std::int32_t* weights) const;
  // The levels truncated toward zero, as the ratings compare them.
  MvBandIntLevels WholeLevels() const;

  double levels[kBandCount];
  std::int32_t aWeights[kBandCount];
  std::int32_t cWeights[kBandCount];
};
