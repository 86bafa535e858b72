/*
 * Checks that ReadExchangeNumber accepts a text only when the whole of it, blanks around it aside,
 * is one finite number.
 */
#include <gtest/gtest.h>

#include <string>

#include "room_text/MvSpaceExchangeNumber.h"

TEST(SpaceExchangeNumber, OnlyAWholeTextReadsAsANumber) {
  struct Case {
    const char* text;
    bool reads;
    double value;
  } cases[] = {
      {"12.5", true, 12.5}, {" 12.5 ", true, 12.5}, {"\t-3\r\n", true, -3}, {"1e2", true, 100},
      {"+4", true, 4},      {"n/a", false, 0},      {"", false, 0},        {"  ", false, 0},
      {"12,5", false, 0},   {"12 m", false, 0},     {"nan", false, 0},     {"inf", false, 0},
  };
  for (const Case& c : cases) {
    // The -99 shows that a refused text leaves the caller's value untouched.
    double value = -99;
    EXPECT_EQ(ReadExchangeNumber(c.text, value), c.reads) << c.text;
    EXPECT_EQ(value, c.reads ? c.value : -99) << c.text;
  }
}
