/*
 * Interpolates sound data by flow, by power and by distance, answering the degenerate cases before
 * a division could meet a zero span.
 */
#include "dyngeom/SoundInterpolation.h"

#include <cmath>

namespace DynamicGeometry {

void InterpolateSoundArray(const SoundSet& set, double flow, MvSoundArray& result) {
  if (set.empty()) {
    result = MvSoundArray();
    return;
  }
  const auto& [f1, s1] = *set.begin();
  const auto& [f2, s2] = *set.rbegin();
  // Map keys are unique, so equal ends mean a single entry; returning here keeps the division
  // below from a zero span.
  if (flow < f1 || f2 == f1) {
    result = s1;
    return;
  }
  if (flow > f2) {
    result = s2;
    return;
  }
  // With f1 = 100, f2 = 300 and flow = 150, t is 0.25, so band levels 40 and 48 give 42.
  const double t = (flow - f1) / (f2 - f1);
  for (int band = 0; band < MvSoundArray::kBandCount; ++band) {
    result.SetAt(band, (1.0 - t) * s1.GetAt(band) + t * s2.GetAt(band));
  }
}

bool GetOctaveBand(int index, int& fc) {
  constexpr int kCentres[MvSoundArray::kBandCount] = {63, 125, 250, 500, 1000, 2000, 4000, 8000};
  if (index < 0 || index >= MvSoundArray::kBandCount) return false;
  fc = kCentres[index];
  return true;
}

double OctaveBandTerm(int fc, double x) {
  return 10.0 * std::log10(fc / x) + 20.0;
}

void InterpolateBandLevel(int index, double l1, double l2, double p1, double p2, double p,
                          double& result) {
  result = 0.0;
  int fc = 0;
  if (!GetOctaveBand(index, fc)) return;
  // The negated form also refuses a NaN power, since a comparison with NaN is false.
  if (!(p1 > 0.0 && p2 > 0.0 && p > 0.0)) return;
  const double term2 = OctaveBandTerm(fc, p2);
  // Powers so close that their logarithms are equal have no line between them either.
  const double span = OctaveBandTerm(fc, p1) - term2;
  if (span == 0.0) return;
  // With p1 = 10, p2 = 1000 and p = 100 the fraction is 10 / 20, halfway between l1 and l2; fc
  // cancels out.
  result = l2 + (l1 - l2) * (OctaveBandTerm(fc, p) - term2) / span;
}

double InterpolateByDistance(double dA, double dB, double vA, double vB) {
  const double sum = dA + dB;
  // Each value is weighted by the other's distance: dA = 1, dB = 3, vA = 10, vB = 20 give 50 / 4 =
  // 12.5.
  return sum != 0.0 ? (vA * dB + vB * dA) / sum : vA;
}

}  // namespace DynamicGeometry
