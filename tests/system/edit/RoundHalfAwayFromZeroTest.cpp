// Rounding to decimals, halves away from zero, on the whole-number rounding of the util.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "util/RoundHalfAwayFromZero.h"
#include "util/MvUtil.h"

namespace {

// Checks the two-argument form against a table of values and decimal counts, then the one-argument
// form on halves, infinity and NaN.
TEST(RoundHalfAwayFromZero, RoundsToDecimalsWithHalvesAwayFromZero) {
  const struct {
    double x;
    // Negative counts round left of the decimal point: 125.0 with -1 gives 130.0.
    int n;
    double result;
  } cases[] = {{2.0005, 3, 2.001},   {-2.0005, 3, -2.001}, {0.0, 3, 0.0},       {1.2345, 3, 1.235},
               {-1.2345, 3, -1.235}, {1.2344, 3, 1.234},   {2.5, 0, 3.0},       {-2.5, 0, -3.0},
               {0.49, 0, 0.0},       {1234.5678, 10, 1234.5678}, {125.0, -1, 130.0}, {-0.00049, 3, 0.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundHalfAwayFromZero(c.x, c.n), c.result) << c.x << ", " << c.n;
}

TEST(RoundHalfAwayFromZero, WholeNumbersKeepTheHalfAndWhatIsNotANumber) {
  EXPECT_EQ(RoundHalfAwayFromZero(0.5), 1.0);
  EXPECT_EQ(RoundHalfAwayFromZero(-0.5), -1.0);
  // The largest double below 0.5; adding 0.5 to it gives exactly 1.0, so rounding by floor(x +
  // 0.5) would return 1 here.
  EXPECT_EQ(RoundHalfAwayFromZero(0.49999999999999994), 0.0);
  EXPECT_EQ(RoundHalfAwayFromZero(-7.2), -7.0);
  EXPECT_EQ(RoundHalfAwayFromZero(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
  // NaN compares unequal even to itself, so EXPECT_EQ could not pass.
  EXPECT_TRUE(std::isnan(RoundHalfAwayFromZero(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
