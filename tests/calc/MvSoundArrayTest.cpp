/*
 * Checks the eight-band sound spectrum: arithmetic on its levels, the unweighted, A and C totals,
 * and the NC and NR ratings. Addition works on energies, while subtraction and scaling work on the
 * decibel numbers themselves. A level of 0 is silence to addition but real energy to the totals,
 * so adding bands and taking a total follow different rules. The ratings start at 15 and answer
 * 100 when no lower curve is high enough.
 */
#include "calc/MvSoundArray.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

MvSoundArray Flat(double level) {
  return MvSoundArray(level, level, level, level, level, level, level, level);
}

MvSoundArray OneBand(int band, double level) {
  MvSoundArray s;
  s.SetAt(band, level);
  return s;
}

TEST(PositiveLog10, OnlyPositiveArgumentsHaveALogarithm) {
  EXPECT_DOUBLE_EQ(PositiveLog10(100.0), 2.0);
  // Zero and negative arguments answer 0, where the plain logarithm would give minus infinity or
  // NaN.
  EXPECT_EQ(PositiveLog10(0.0), 0.0);
  EXPECT_EQ(PositiveLog10(-5.0), 0.0);
}

TEST(MvSoundArray, ConstructorsSetLevelsAndWeights) {
  const double raw[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  const MvSoundArray fromPointer(raw);
  const MvSoundArray fromValues(1, 2, 3, 4, 5, 6, 7, 8);
  const int a[8] = {-26, -16, -9, -3, 0, 1, 1, -1};
  const int c[8] = {-1, 0, 0, 0, 0, 0, -1, -3};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(MvSoundArray().GetAt(i), 0.0);
    EXPECT_EQ(fromPointer.GetAt(i), i + 1.0);
    EXPECT_EQ(fromValues.GetAt(i), i + 1.0);
    EXPECT_EQ(fromValues.GetAWeight(i), a[i]);
    EXPECT_EQ(fromValues.GetCWeight(i), c[i]);
  }
}

struct BandSumCase {
  double a, b, sum;
};

class MvSoundArrayBandSum : public ::testing::TestWithParam<BandSumCase> {};

TEST_P(MvSoundArrayBandSum, AddsEnergeticallyAndTreatsZeroAsSilence) {
  const BandSumCase& c = GetParam();
  const MvSoundArray left = OneBand(3, c.a);
  const MvSoundArray right = OneBand(3, c.b);
  EXPECT_NEAR((left + right).GetAt(3), c.sum, 5e-5);
  EXPECT_NEAR((right + left).GetAt(3), c.sum, 5e-5);
  EXPECT_EQ(left.GetAt(3), c.a);  // operands stay
}

// Equal levels gain 10 · log10(2) = 3.0103. When a level is not positive the larger one is
// answered, so -5 and -2 give -2. The tolerance is tight enough to tell: counting 0 as energy next
// to 47 would add about 9e-5.
INSTANTIATE_TEST_SUITE_P(Cases, MvSoundArrayBandSum,
                         ::testing::Values(BandSumCase{60, 60, 63.0103},
                                           BandSumCase{60, 50, 60.4139},
                                           BandSumCase{0, 47, 47}, BandSumCase{0, 0, 0},
                                           BandSumCase{-5, 30, 30}, BandSumCase{-5, -2, -2}));

TEST(MvSoundArray, PlusEqualsAddsIntoTheArray) {
  MvSoundArray s = Flat(60);
  const MvSoundArray copy = (s += Flat(60));
  EXPECT_NEAR(s.GetAt(7), 63.0103, 5e-5);
  EXPECT_EQ(copy.GetAt(7), s.GetAt(7));
}

TEST(MvSoundArray, MinusIsAClampedDifference) {
  EXPECT_EQ((OneBand(0, 50) - OneBand(0, 60)).GetAt(0), 0.0);
  // The decibel numbers are subtracted; an energetic difference would be about 59.5.
  EXPECT_EQ((OneBand(0, 60) - OneBand(0, 50)).GetAt(0), 10.0);
}

TEST(MvSoundArray, TimesScalesEveryLevel) {
  const MvSoundArray half = MvSoundArray(10, 20, 30, 40, 50, 60, 70, 80) * 0.5;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(half.GetAt(i), 5.0 * (i + 1));
  // Scaling applies to the levels and leaves the weights as they are.
  EXPECT_EQ(half.GetAWeight(0), -26);
  EXPECT_EQ(half.GetCWeight(7), -3);
}

TEST(MvSoundArray, AssignmentAnswersAnIndependentCopy) {
  MvSoundArray target;
  MvSoundArray returned = (target = Flat(42));
  // Changing the returned array must not reach back into target.
  returned.SetAt(2, 1.0);
  EXPECT_EQ(target.GetAt(2), 42.0);
  EXPECT_EQ(target.GetAWeight(2), -9);
}

struct TotalCase {
  MvSoundArray spectrum;
  double dB, dBA, dBC;
};

class MvSoundArrayTotal : public ::testing::TestWithParam<TotalCase> {};

TEST_P(MvSoundArrayTotal, SumsAllEightBandsIncludingSilence) {
  const TotalCase& c = GetParam();
  EXPECT_NEAR(c.spectrum.dB(), c.dB, 5e-3);
  EXPECT_NEAR(c.spectrum.dBA(), c.dBA, 5e-3);
  EXPECT_NEAR(c.spectrum.dBC(), c.dBC, 5e-3);
}

// Eight bands of 0 dB are eight units of energy, 10 · log10(8) = 9.0309, and raising every band by
// 50 raises each total by 50. In the last case the A weight of -26 turns the 60 at 63 Hz into 34,
// so dBA drops to 47.17 while dB stays above 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, MvSoundArrayTotal,
    ::testing::Values(TotalCase{Flat(0), 9.0309, 6.9608, 8.5064},
                      TotalCase{Flat(50), 59.0309, 56.9608, 58.5064},
                      TotalCase{MvSoundArray(60, 40, 40, 40, 40, 40, 40, 40), 60.2938,
                                47.1730, 59.3312}));

// One spectrum with its two expected ratings. The name becomes the suffix of the test's name, so
// it must be unique and free of spaces and punctuation.
struct RatingCase {
  const char* name;
  MvSoundArray spectrum;
  double nc, nr;
};

class MvSoundArrayRating : public ::testing::TestWithParam<RatingCase> {};

TEST_P(MvSoundArrayRating, SearchesTheLowestCurveAboveEveryBand) {
  const RatingCase& c = GetParam();
  EXPECT_EQ(c.spectrum.NC(), c.nc);
  EXPECT_EQ(c.spectrum.NR(), c.nr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MvSoundArrayRating,
    ::testing::Values(
        RatingCase{"quiet", Flat(0), 15, 15},
        RatingCase{"negative", Flat(-40), 15, 15},
        // 35.99 counts as 35: 1000 Hz NC 34, NR 35 exactly on its curve.
        RatingCase{"truncated", OneBand(4, 35.99), 34, 35},
        RatingCase{"onCurve", OneBand(4, 40), 39, 40},
        // The NR 63 Hz curve rises with the rating: 36 dB still rates 15, 60 dB needs 32.
        RatingCase{"nr63low", OneBand(0, 36), 15, 15},
        RatingCase{"nr63high", OneBand(0, 60), 35, 32},
        // 64 dB at 2 kHz is on the NC 65 curve (64.2) and needs NR 67.
        RatingCase{"nc2000", OneBand(5, 64), 65, 67},
        RatingCase{"aboveAt99", OneBand(7, 98), 100, 100}),
    [](const ::testing::TestParamInfo<RatingCase>& info) { return info.param.name; });

TEST(MvSoundArray, HugeLevelsRateWithoutOverflow) {
  // Converting a double far outside an integer's range is undefined in C++, so such levels have to
  // be bounded before their fraction is dropped. NaN compares false with everything and is
  // expected to rate like a quiet spectrum.
  EXPECT_EQ(Flat(1e300).NC(), 100.0);
  EXPECT_EQ(Flat(-1e300).NR(), 15.0);
  EXPECT_EQ(Flat(std::nan("")).NR(), 15.0);
}

}  // namespace
