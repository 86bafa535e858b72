// The interpolation of catalogue sound data: a spectrum between the two measured flows
// of a sound set, a band level between two powers, and a value between two points.
#pragma once

#include "calc/MvSoundArray.h"
#include "dyngeom/Sound.h"

namespace DynamicGeometry {

// The spectrum at the flow from the lowest (f1, S1) and the highest (f2, S2) entry of
// the set only: S1 below f1, S2 above f2, else linear band by band. A set of one flow
// gives its spectrum, an empty set silence.
void InterpolateSoundArray(const SoundSet& set, double flow, MvSoundArray& result);
// The centre frequency of octave band 0 (63 Hz) to 7 (8000 Hz); false for other indices.
bool GetOctaveBand(int index, int& fc);
// 10 log10(fc / x) + 20.
double OctaveBandTerm(int fc, double x);
// The level of the band at the power P on the line through (P1, L1) and (P2, L2) in the
// logarithm of the power: L2 + (L1 - L2) (F(P) - F(P2)) / (F(P1) - F(P2)) with
// F = OctaveBandTerm of the band. 0 for an index that is no band, and for powers that
// are not all positive or P1 = P2 (to the precision of the logarithm), which have no
// such line.
void InterpolateBandLevel(int index, double l1, double l2, double p1, double p2, double p,
                          double& result);
// The value at a point at distance dA from the point of vA and dB from that of vB:
// (vA dB + vB dA) / (dA + dB); vA when both distances are 0.
double InterpolateByDistance(double dA, double dB, double vA, double vB);

}  // namespace DynamicGeometry
