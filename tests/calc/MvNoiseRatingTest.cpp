/*
 * Checks the NC and NR curve functions of the eight bands, which turn a rating into a level,
 * against a table and against straight lines. Functions and expected values share one band order,
 * 63 Hz to 8 kHz, so an index means the same band in both.
 */
#include "calc/MvNoiseRating.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Curve = double (*)(std::int32_t);

const Curve kNc[8] = {NcCurve63,  NcCurve125,  NcCurve250,  NcCurve500,
                      NcCurve1000, NcCurve2000, NcCurve4000, NcCurve8000};
const Curve kNr[8] = {NrCurve63,  NrCurve125,  NrCurve250,  NrCurve500,
                      NrCurve1000, NrCurve2000, NrCurve4000, NrCurve8000};

// The tabulated NC curves, 63 Hz to 8 kHz, for NC 15, 20, ... 65.
const int kNcTable[11][8] = {
    {47, 36, 29, 22, 17, 14, 12, 11}, {51, 40, 33, 26, 22, 19, 17, 16},
    {54, 44, 37, 31, 27, 24, 22, 21}, {57, 48, 41, 35, 31, 29, 28, 27},
    {60, 52, 45, 40, 36, 34, 33, 32}, {64, 56, 50, 45, 41, 39, 38, 37},
    {67, 60, 54, 49, 46, 44, 43, 42}, {71, 64, 58, 54, 51, 49, 48, 47},
    {74, 67, 62, 58, 56, 54, 53, 52}, {77, 71, 67, 63, 61, 59, 58, 57},
    {80, 75, 71, 68, 66, 64, 63, 62}};

TEST(MvNoiseRating, NcCurvesFollowTheTabulatedCurves) {
  for (int row = 0; row < 11; ++row) {
    // Rows step by 5 from NC 15: row 3 is NC 30, where band 4 (1000 Hz) must lie within 1.5 of 31.
    const int n = 15 + 5 * row;
    for (int band = 0; band < 8; ++band)
      EXPECT_NEAR(kNc[band](n), kNcTable[row][band], 1.5) << "NC " << n << ", band " << band;
  }
}

TEST(MvNoiseRating, NrCurvesFollowTheStandardLines) {
  // a + b·n per band.
  const double standard[8][2] = {{35.5, 0.79}, {22.0, 0.87},  {12.0, 0.93},  {4.8, 0.974},
                                 {0.0, 1.0},   {-3.5, 1.015}, {-6.1, 1.025}, {-8.0, 1.03}};
  // For example, NR 50 at 63 Hz is 35.5 + 0.79 · 50 = 75, and a result within 1 of it passes.
  for (int n = 15; n <= 99; ++n)
    for (int band = 0; band < 8; ++band)
      EXPECT_NEAR(kNr[band](n), standard[band][0] + standard[band][1] * n, 1.0)
          << "NR " << n << ", band " << band;
}

}  // namespace
