/*
 * Does decibel arithmetic on eight-band spectra. Sums and totals both go through LevelSum, which
 * adds energies, while difference and scaling work on the plain decibel numbers. The ratings take
 * a separate path: levels are cut to whole decibels and handed to the NC or NR search. Each array
 * carries its own weight tables, so a constructor that does not copy another array has to run
 * Initialize.
 */
#include "calc/MvSoundArray.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/MvNoiseRating.h"

namespace {

constexpr std::int32_t kAWeights[MvSoundArray::kBandCount] = {-26, -16, -9, -3, 0, 1, 1, -1};
constexpr std::int32_t kCWeights[MvSoundArray::kBandCount] = {-1, 0, 0, 0, 0, 0, -1, -3};

// The energetic sum of two levels, written so that the larger level dominates and the
// exponent never overflows.
double LevelSum(double a, double b) {
  // The power lies between 0 and 1, as its exponent is never positive. Two levels of 60 give 60 +
  // 10 log10(2) = 63.01; 60 and 50 give 60.41.
  return std::max(a, b) + 10.0 * PositiveLog10(1.0 + std::pow(10.0, -std::fabs(a - b) / 10.0));
}

// A level as whole decibels, truncated toward zero. Levels beyond the 32-bit range are
// held at its ends (and NaN counts as 0) so that the conversion stays defined.
std::int32_t TruncateLevel(double level) {
  if (std::isnan(level)) return 0;
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  // A double holds both 32-bit limits exactly, so the clamped value is in range for the cast.
  return static_cast<std::int32_t>(std::clamp(std::trunc(level), kLow, kHigh));
}

}  // namespace

double PositiveLog10(double x) { return x > 0.0 ? std::log10(x) : 0.0; }

MvSoundArray::MvSoundArray() : levels{} { Initialize(); }

MvSoundArray::MvSoundArray(double l63, double l125, double l250, double l500, double l1000,
                           double l2000, double l4000, double l8000) {
  Set(l63, l125, l250, l500, l1000, l2000, l4000, l8000);
}

MvSoundArray::MvSoundArray(const double* source) {
  Initialize();
  std::copy(source, source + kBandCount, levels);
}

MvSoundArray MvSoundArray::operator=(const MvSoundArray& other) {
  std::copy(other.levels, other.levels + kBandCount, levels);
  return *this;
}

void MvSoundArray::Initialize() {
  std::copy(kAWeights, kAWeights + kBandCount, aWeights);
  std::copy(kCWeights, kCWeights + kBandCount, cWeights);
}

void MvSoundArray::Set(double l63, double l125, double l250, double l500, double l1000,
                       double l2000, double l4000, double l8000) {
  Initialize();
  const double values[kBandCount] = {l63, l125, l250, l500, l1000, l2000, l4000, l8000};
  std::copy(values, values + kBandCount, levels);
}

MvSoundArray MvSoundArray::operator+(const MvSoundArray& other) const {
  MvSoundArray sum;
  for (int i = 0; i < kBandCount; ++i) {
    const double a = levels[i];
    const double b = other.levels[i];
    // A level of 0 dB or less is silence and leaves the other level as it is.
    sum.levels[i] = std::min(a, b) > 0.0 ? LevelSum(a, b) : std::max(a, b);
  }
  return sum;
}

MvSoundArray MvSoundArray::operator+=(const MvSoundArray& other) {
  *this = *this + other;
  return *this;
}

MvSoundArray MvSoundArray::operator-(const MvSoundArray& other) const {
  MvSoundArray difference;
  for (int i = 0; i < kBandCount; ++i) {
    const double d = levels[i] - other.levels[i];
    // 50 minus 47 gives 3 and 47 minus 50 gives 0; a NaN difference fails the comparison and
    // becomes 0 too.
    difference.levels[i] = d > 0.0 ? d : 0.0;
  }
  return difference;
}

MvSoundArray MvSoundArray::operator*(double factor) const {
  MvSoundArray scaled(*this);
  for (double& level : scaled.levels) level *= factor;
  return scaled;
}

double MvSoundArray::Total(const std::int32_t* weights) const {
  auto weighted = [&](int i) { return levels[i] + (weights ? static_cast<double>(weights[i]) : 0.0); };
  // The sum starts from the first band rather than from 0, because a level of 0 dB carries energy
  // and would raise the total. Eight levels of 0 therefore total 10 log10(8), about 9.03 dB.
  double total = weighted(0);
  for (int i = 1; i < kBandCount; ++i) total = LevelSum(total, weighted(i));
  return total;
}

double MvSoundArray::dB() const { return Total(nullptr); }
double MvSoundArray::dBA() const { return Total(aWeights); }
double MvSoundArray::dBC() const { return Total(cWeights); }

MvBandIntLevels MvSoundArray::WholeLevels() const {
  MvBandIntLevels whole;
  // A fraction does not raise a rating: 40.9 dB is compared as 40.
  for (int i = 0; i < kBandCount; ++i) whole[i] = TruncateLevel(levels[i]);
  return whole;
}

double MvSoundArray::NC() const { return NcRating(WholeLevels()); }
double MvSoundArray::NR() const { return NrRating(WholeLevels()); }
