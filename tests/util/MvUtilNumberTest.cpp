/*
 * Tests the number helpers: formatting with a fixed count of decimals, the rounding functions,
 * tolerance comparisons, angle conversion and the mapping of series names. One table of format
 * cases is run twice, under the usual locale and under one with a decimal comma. FormatFixed is
 * also compared with ExactlyRounded, a slow and plain version of the same rule, over many random
 * and chosen values. The rounding functions treat halves differently from one another, so each has
 * its own table.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <charconv>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "support/CommaLocale.h"
#include "support/TestSupport.h"
#include "util/MvUtil.h"

namespace {

struct FormatCase {
  double value;
  int32_t decimals;
  const char* text;
};

// A result that is whole after rounding loses its decimals if it fits 32 bits: 12.004 becomes
// "12", while 2147483648.0 keeps ".00". The sign of a negative value stays even when nothing else
// does, as in "-0". Halves are judged on the stored double: 0.125 is exact and goes up to 0.13,
// 2.675 is stored slightly low and gives 2.67.
const FormatCase kFormatCases[] = {
    {12.004, 2, "12"},
    {12.5, 2, "12.50"},
    {-0.001, 2, "-0"},
    {0.125, 2, "0.13"},
    {2.675, 2, "2.67"},
    {2147483648.0, 2, "2147483648.00"},
    {2147483647.0, 2, "2147483647"},
    {3000000000.0, 2, "3000000000.00"},
    {-2147483648.0, 2, "-2147483648"},
    {-2147483649.0, 2, "-2147483649.00"},
    {0.5, 0, "1"},
    {1.5, 0, "2"},
    {2.5, 0, "3"},
    {-0.5, 0, "-1"},
    {-2.5, 0, "-3"},
    {-0.0, 0, "-0"},
    {0.0, 3, "0"},
    {9.995, 2, "9.99"},  // the double lies below 9.995
    {9.9951, 2, "10"},   // the carry reaches a new digit, and the result is whole
    {99.5, 0, "100"},
    {0.5, 2, "0.50"},
    {1e-300, 2, "0"},
    {1.0 / 3.0, 20, "0.33333333333333331483"},
    {0.1, 30, "0.100000000000000005551115123126"},
    {1e22, 1, "10000000000000000000000.0"},
    {12.5, -3, "13"},  // a negative count counts as 0
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, RoundsTheExactValueHalfAwayFromZero) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatNumber(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatNumberTest, ::testing::ValuesIn(kFormatCases));

TEST(FormatNumber, IgnoresACommaDecimalLocale) {
  aerodux::test::CommaLocale locale;
  if (!locale.active) GTEST_SKIP() << "no locale with a decimal comma can be made here";
  char check[16];
  // snprintf follows the C locale, so the comma proves that the loop below runs under such a
  // locale; otherwise it would merely repeat the parameterized test.
  std::snprintf(check, sizeof check, "%.1f", 1.5);
  ASSERT_STREQ(check, "1,5") << "the locale is in force";
  for (const FormatCase& c : kFormatCases) {
    EXPECT_EQ(FormatNumber(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
  }
}

TEST(FormatNumber, HugeDecimalCountsStayBounded) {
  const std::string text = FormatNumber(0.1, std::numeric_limits<int32_t>::max());
  // Two characters for "0." and 1074 decimals, the most a double can have, although over two
  // thousand million were asked for.
  EXPECT_EQ(text.size(), 2u + 1074u);
  EXPECT_EQ(text.substr(0, 12), "0.1000000000");
}

// The rule written out plainly: the exact expansion (every double has at most 1074
// decimals), cut after the kept decimals, its magnitude raised when the first dropped
// digit is 5 or more.
std::string ExactlyRounded(double value, int decimals) {
  // The longest text needs a sign, 309 whole digits, the point and 1074 decimals, 1385 characters
  // in all, so to_chars cannot run out of room.
  std::vector<char> buffer(1500);
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 1074);
  std::string exact(buffer.data(), written.ptr);
  const bool negative = exact.front() == '-';
  if (negative) exact.erase(0, 1);
  const std::size_t point = exact.find('.');
  // The point is left out so that a carry can run from the decimals into the whole digits. For
  // 0.125 with 2 decimals this is "012"; the dropped 5 then makes it "013", which is split again
  // into "0.13".
  std::string digits = exact.substr(0, point) + exact.substr(point + 1, static_cast<std::size_t>(decimals));
  if (exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      // Every digit was a 9 and is now a 0, so the number grows by one digit: 9.9951 with 2
      // decimals goes from "999" to "000" to "1000", that is 10.00.
      digits.insert(0, 1, '1');
    } else {
      ++digits[i - 1];
    }
  }
  std::string text = negative ? "-" : "";
  // Counting the decimals from the right puts an inserted leading digit into the whole part.
  text += digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
  if (decimals > 0) text += "." + digits.substr(digits.size() - static_cast<std::size_t>(decimals));
  return text;
}

TEST(FormatFixed, AgreesWithTheExactExpansionOnManyValues) {
  // The fixed seed makes a failing value come back on the next run with the same standard library.
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-12, 12);
  std::uniform_int_distribution<int> decimals(0, 12);
  for (int n = 0; n < 20000; ++n) {
    double value = mantissa(random) * std::pow(10.0, exponent(random));
    const int d = decimals(random);
    // Every fourth value is a multiple of a power of two just below the kept decimals, so
    // that exact halves of the last kept digit are met often.
    if (n % 4 == 0) value = std::ldexp(std::round(std::ldexp(value, d + 3)), -(d + 3));
    ASSERT_EQ(FormatFixed(value, d), ExactlyRounded(value, d)) << value << " with " << d;
  }
  for (int k = 1; k <= 40; ++k) {
    // (2k + 1) / 2^k has exactly k decimals, the last a 5: with k - 1 kept it is a half.
    const double half = std::ldexp(2.0 * k + 1.0, -k);
    // For k = 2 the value is 5/4 = 1.25: no decimals give 1, one gives 1.3 by the half rule, and
    // two give 1.25 with nothing dropped.
    for (int d = 0; d <= k; ++d) ASSERT_EQ(FormatFixed(half, d), ExactlyRounded(half, d)) << half << " with " << d;
    ASSERT_EQ(FormatFixed(-half, k - 1), ExactlyRounded(-half, k - 1));
  }
  // Whole numbers, which are written from their integer: both signs, the zeros, and both
  // sides of 2^53, where whole doubles stop being every integer.
  const double two53 = std::ldexp(1.0, 53);
  for (const double whole : {0.0, -0.0, 1.0, -1.0, 600.0, -2147483648.0, 4294967296.0, two53 - 1.0, two53,
                             two53 + 2.0, -two53, 1e300}) {
    // Whole values must still get their zeros after the point, up to 20 of them here, as
    // FormatFixed does not drop decimals the way FormatNumber does.
    for (const int d : {0, 1, 3, 20}) ASSERT_EQ(FormatFixed(whole, d), ExactlyRounded(whole, d)) << whole << " with " << d;
  }
  EXPECT_EQ(FormatFixed(-0.0, 0), "-0");
  EXPECT_EQ(FormatFixed(-0.0, 2), "-0.00");
}

TEST(FormatNumber, NonFiniteValuesGiveTheirNames) {
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), 2), "inf");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), 0), "-inf");
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), 2), "nan");
}

TEST(RoundToInt, RoundsHalvesAwayAndSaturates) {
  // 0.49999999999999994 is the largest double below one half; adding 0.5 to it gives exactly 1.0,
  // so a plain "add a half and cut" would wrongly answer 1. The lowest int32_t is written as
  // -2147483647 - 1 because 2147483648 does not fit an int.
  const struct {
    double value;
    int32_t result;
  } cases[] = {{-0.3, 0},
               {2.5, 3},
               {-2.5, -3},
               {0.49999999999999994, 0},
               {3000000000.0, 2147483647},
               {-3000000000.0, -2147483647 - 1},
               {std::numeric_limits<double>::infinity(), 2147483647},
               {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.value), c.result) << c.value;
}

TEST(RoundTo, AddsTheHalfUnitBeforeScaling) {
  // 2.675 gives 2.68 here but "2.67" from FormatNumber, so the two cannot stand in for each other.
  // For 1e12 the scaled number stops at the 32-bit limit: 2147483647 / 100 is 21474836.47.
  const struct {
    double value;
    int32_t decimals;
    double result;
  } cases[] = {{1.005, 2, 1.0},  {2.675, 2, 2.68}, {-2.5, 0, -3.0},      {2.5, 0, 3.0},
               {1.23456, 5, 1.23456}, {-1.234, 2, -1.23}, {1e12, 2, 21474836.47}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundTo(c.value, c.decimals), c.result) << c.value;
  const double zero = RoundTo(-0.0, 0);
  EXPECT_EQ(zero, 0.0);
  // -0.0 compares equal to 0.0, so only the sign bit shows that the result is a positive zero.
  EXPECT_FALSE(std::signbit(zero));
  EXPECT_TRUE(std::isnan(RoundTo(std::numeric_limits<double>::quiet_NaN(), 2)));
}

TEST(RoundHalfUp, MovesHalvesTowardPositiveInfinity) {
  // Negative halves set this apart from RoundToInt: -2.5 goes to -2 here and to -3 there.
  const struct {
    double value;
    double result;
  } cases[] = {{2.5, 3.0}, {-2.5, -2.0}, {-2.6, -3.0}, {-3.5, -3.0}, {7.0, 7.0}, {2.4, 2.0}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfUp(c.value), c.result) << c.value;
  EXPECT_EQ(RoundHalfUp(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(RoundHalfUp(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Tolerance, EqualityIncludesTheToleranceAndRefusesNaN) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // 1.0, 1.5 and 0.5 are exact in binary, so the difference equals the tolerance with no rounding
  // error and the limit itself is tested.
  EXPECT_TRUE(IsEqualTol(1.0, 1.5, 0.5));
  EXPECT_FALSE(IsEqualTol(1.0, 1.5000001, 0.5));
  EXPECT_FALSE(IsEqualTol(nan, 1.0, 1.0));
  EXPECT_FALSE(IsEqualTol(1.0, 1.0, nan));
  EXPECT_FALSE(IsEqualTol(1.0, 1.0, -1.0));
  EXPECT_TRUE(IsZeroTol(0.0, 0.0));
  EXPECT_FALSE(IsZeroTol(0.0, -1.0));
}

TEST(Angles, ConvertWithTheModulePi) {
  // Exact equality, not a near one: the quotient is formed first and then multiplied, and another
  // order of operations could differ in the last bit.
  EXPECT_EQ(RadToDeg(MvPi), MvPi * (180.0 / MvPi));
  EXPECT_DOUBLE_EQ(RadToDeg(MvPi / 2), 90.0);
  EXPECT_DOUBLE_EQ(DegToRad(180.0), MvPi);
  EXPECT_EQ(DegToRad(45.0), 45.0 * (MvPi / 180.0));
}

TEST(SeriesNames, MapKnownNamesAndKeepOthers) {
  // Normalizing drops the wall variant, while the two conversions keep it: variant 1 maps to
  // variant 1 and 2 to 2. Names must match exactly, so a lower-case letter or a trailing space
  // leaves the text as it was.
  const struct {
    const char* name;
    const char* normalized;
    const char* toFlatOval;
    const char* toCirc;
  } cases[] = {
      {MvSeriesCircDoubleWall1, "Vexa", MvSeriesFlatOvalDoubleWall1, MvSeriesCircDoubleWall1},
      {MvSeriesCircDoubleWall2, "Vexa", MvSeriesFlatOvalDoubleWall2, MvSeriesCircDoubleWall2},
      {"Vexa", "Vexa", "FlatOval", "Vexa"},
      {MvSeriesFlatOvalDoubleWall1, "FlatOval", MvSeriesFlatOvalDoubleWall1, MvSeriesCircDoubleWall1},
      {MvSeriesFlatOvalDoubleWall2, "FlatOval", MvSeriesFlatOvalDoubleWall2, MvSeriesCircDoubleWall2},
      {"FlatOval", "FlatOval", "FlatOval", "Vexa"},
      {"vexa", "vexa", "vexa", "vexa"},
      {"Vexa ", "Vexa ", "Vexa ", "Vexa "},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NormalizeSeriesName(c.name), c.normalized) << c.name;
    EXPECT_EQ(CircToFlatOvalSeriesName(c.name), c.toFlatOval) << c.name;
    EXPECT_EQ(FlatOvalToCircSeriesName(c.name), c.toCirc) << c.name;
  }
}

}  // namespace
