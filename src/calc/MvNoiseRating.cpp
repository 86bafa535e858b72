/*
 * Rates a spectrum by trying whole ratings upward and stopping at the first whose limits hold in
 * all eight bands. NC and NR share that one search and differ only in the table of curve functions
 * handed to it. Both tables must keep the band order of MvBandIntLevels, because the search pairs
 * curve and level by index alone.
 */
#include "calc/MvNoiseRating.h"

#include <cmath>

namespace {

using Curve = double (*)(std::int32_t);
using CurveSet = std::array<Curve, 8>;

constexpr std::int32_t kLowestRating = 15;
constexpr std::int32_t kHighestRating = 99;
constexpr double kNoRating = 100.0;

const CurveSet kNcCurves = {NcCurve63,  NcCurve125,  NcCurve250,  NcCurve500,
                            NcCurve1000, NcCurve2000, NcCurve4000, NcCurve8000};
const CurveSet kNrCurves = {NrCurve63,  NrCurve125,  NrCurve250,  NrCurve500,
                            NrCurve1000, NrCurve2000, NrCurve4000, NrCurve8000};

// Counting n upward makes the first accepted rating the smallest. With 40 dB at 1000 Hz and 0
// elsewhere, NR fails at 39, where that curve gives 39, and answers 40; eight zero levels already
// pass at 15.
double Rate(const CurveSet& curves, const MvBandIntLevels& levels) {
  for (std::int32_t n = kLowestRating; n <= kHighestRating; ++n) {
    bool accepted = true;
    for (std::size_t band = 0; band < curves.size() && accepted; ++band)
      accepted = curves[band](n) >= static_cast<double>(levels[band]);
    if (accepted) return n;
  }
  return kNoRating;
}

// The quadratic curves take the square as a power of the double value of n.
double Square(std::int32_t n) { return std::pow(static_cast<double>(n), 2.0); }

}  // namespace

double NcCurve63(std::int32_t n) { return 0.6566 * n + 37.509; }
// The square term only slows the rise: the slope 0.861 - 0.002 n is still about 0.66 at n = 99, so
// within the searched range a higher rating allows a higher level.
double NcCurve125(std::int32_t n) { return -0.001 * Square(n) + 0.861 * n + 23.239; }
double NcCurve250(std::int32_t n) { return 0.0005 * Square(n) + 0.8043 * n + 16.684; }
double NcCurve500(std::int32_t n) { return 0.9182 * n + 7.8939; }
double NcCurve1000(std::int32_t n) { return 0.9811 * n + 2.0524; }
double NcCurve2000(std::int32_t n) { return 1.007 * n - 1.2436; }
double NcCurve4000(std::int32_t n) { return 1.0266 * n - 3.296; }
double NcCurve8000(std::int32_t n) { return 1.0266 * n - 4.296; }

double NrCurve63(std::int32_t n) { return 0.79 * n + 35.5; }
double NrCurve125(std::int32_t n) { return 0.8691 * n + 21.909; }
double NrCurve250(std::int32_t n) { return 0.9309 * n + 12.091; }
double NrCurve500(std::int32_t n) { return 0.9709 * n + 4.6909; }
double NrCurve1000(std::int32_t n) { return n; }
double NrCurve2000(std::int32_t n) { return n - 3.0; }
double NrCurve4000(std::int32_t n) { return 1.0194 * n - 5.9273; }
double NrCurve8000(std::int32_t n) { return 1.0303 * n - 8.0364; }

double NcRating(const MvBandIntLevels& levels) { return Rate(kNcCurves, levels); }
double NrRating(const MvBandIntLevels& levels) { return Rate(kNrCurves, levels); }
