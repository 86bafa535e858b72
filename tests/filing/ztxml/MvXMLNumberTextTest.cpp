/*
 * Numbers become text in the format of a default C++ stream, with six significant digits, and are
 * read back from text with blanks or other characters around them. Both directions must ignore the
 * C locale.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "filing/MvXMLNumberText.h"

namespace {

TEST(MvXMLNumberText, DefaultStreamFormat) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : {Case{0.1, "0.1"}, Case{100, "100"}, Case{1234567, "1.23457e+06"},
                        Case{0.00001, "1e-05"}, Case{-2.5, "-2.5"}, Case{0, "0"},
                        Case{123456, "123456"}, Case{1.0 / 3, "0.333333"}}) {
    std::string text;
    ToText(c.value, text);
    EXPECT_EQ(text, c.text);
  }
  // The third argument is put before the number; the next call replaces the whole text.
  std::string text;
  ToText(-12, text, "n=");
  EXPECT_EQ(text, "n=-12");
  ToText(4000000000u, text);
  EXPECT_EQ(text, "4000000000");
}

TEST(MvXMLNumberText, ReadingSkipsLeadingBlanksAndStopsAfterTheNumber) {
  double d = 9;
  FromText(std::string("12.5\r\n  "), d);
  EXPECT_DOUBLE_EQ(d, 12.5);
  FromText(std::string(" \t+1e3x"), d);
  EXPECT_DOUBLE_EQ(d, 1000);
  FromText(std::string("none"), d);  // no number: untouched
  EXPECT_DOUBLE_EQ(d, 1000);
  unsigned u = 5;
  FromText(std::string(" 42;"), u);
  EXPECT_EQ(u, 42u);
  // Neither -1 nor 99999999999 fits a 32-bit unsigned, so u keeps 42.
  FromText(std::string("-1"), u);
  FromText(std::string("99999999999"), u);
  EXPECT_EQ(u, 42u);
}

TEST(MvXMLNumberText, DecimalPointWhateverTheLocale) {
  const char* before = std::setlocale(LC_ALL, nullptr);
  // The name is copied because a later setlocale call may overwrite the returned string.
  const std::string saved = before != nullptr ? before : "C";
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
  std::string text;
  ToText(2.5, text);
  double d = 0;
  FromText(std::string("0.25"), d);
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(text, "2.5");
  EXPECT_DOUBLE_EQ(d, 0.25);
}

}  // namespace
