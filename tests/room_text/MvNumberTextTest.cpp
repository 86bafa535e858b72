// The number texts of the variables: one formatting for every text, and a length limit
// for values far beyond any size of a drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "room_text/MvNumberText.h"

namespace {

TEST(NumberTexts, FixedDecimalsAndTheLengthLimit) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {2.675, 2, "2.67"}, {0.125, 2, "0.13"}, {2.5, 0, "3"},     {-2700.0, 0, "-2700"},
      // Whole values keep their decimals.
      {7.0, 2, "7.00"}, {18.0, 2, "18.00"}, {17.999, 2, "18.00"}, {-2.5, 1, "-2.5"}, {0.0, 3, "0.000"},
      {std::ldexp(1.0, 166), 0, "93536104789177786765035829293842113257979682750464"},  // 50 characters
      {std::ldexp(1.0, 167), 0, "0"},  // 51 characters
      {std::ldexp(1.0, 156), 2, "91343852333181432387730302044767688728495783936.00"},  // 50 characters
      {std::ldexp(1.0, 157), 2, "0"},  // 51 characters
  };
  for (const Case& c : cases) EXPECT_EQ(DoubleToText(c.value, c.decimals), c.text) << c.value;
  EXPECT_EQ(IntToText(std::int64_t{4000000000u}), "4000000000");
  EXPECT_EQ(IntToText(-7), "-7");
}

}  // namespace
