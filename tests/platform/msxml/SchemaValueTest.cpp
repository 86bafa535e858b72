/*
 * Checks how doubles become schema text and how such text is read back, along with the plain
 * string value. Writing keeps six significant digits, and reading takes the longest number at the
 * start of the text. TextOf and Read wrap the two directions, so each case is a single comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "msxml/CSchemaDecimal.h"
#include "msxml/CSchemaString.h"

namespace {

std::string TextOf(double value) { return std::string(CSchemaDecimal(value).operator CString()); }
double Read(const char* text) { return CSchemaDecimal::FromText(text); }

TEST(SchemaDecimal, IsWrittenAsTheGeneralFormWithAnUpperCaseExponent) {
  // Six significant digits decide the form. 999999.5 rounds to 1000000, whose exponent 6 no longer
  // fits six digits, so it becomes 1E+06; 0.0001 has exponent -4, the smallest still written
  // without one.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},          {-0.0, "-0"},           {0.5, "0.5"},       {-45.25, "-45.25"},
      {999999, "999999"}, {999999.5, "1E+06"},   {0.0001, "0.0001"}, {0.000123456789, "0.000123457"},
      {1e-300, "1E-300"}, {1.7976931348623157e308, "1.79769E+308"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextOf(c.value), c.text) << c.value;
  EXPECT_EQ(TextOf(std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(TextOf(-std::numeric_limits<double>::infinity()), "-INF");
  EXPECT_EQ(TextOf(std::numeric_limits<double>::quiet_NaN()), "NAN");
}

TEST(SchemaDecimal, IsReadAsTheScanOfTheTextsStart) {
  // Leading blanks are skipped and reading stops at the first character that cannot continue the
  // number, so "1,5" gives 1. A text that does not start with a number gives 0 and no error.
  EXPECT_EQ(Read("  \t12.5"), 12.5);
  EXPECT_EQ(Read("+3"), 3.0);
  EXPECT_EQ(Read("-1.5E+03"), -1500.0);
  EXPECT_EQ(Read("7kg"), 7.0);
  EXPECT_EQ(Read(".5"), 0.5);
  EXPECT_EQ(Read("1,5"), 1.0);
  EXPECT_EQ(Read(""), 0.0);
  EXPECT_EQ(Read("abc"), 0.0);
  EXPECT_EQ(Read("+-1"), 0.0);
  EXPECT_EQ(Read("- 1"), 0.0);
  EXPECT_EQ(Read("INF"), std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(Read("NAN")));
}

TEST(SchemaDecimal, NumbersBeyondADoubleOverflowOrUnderflowAsAScanDoes) {
  EXPECT_EQ(Read("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(Read("-2E999"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(Read("1e-400"), 0.0);
  EXPECT_EQ(Read("0.0001e-400"), 0.0);
  EXPECT_EQ(Read(("1" + std::string(400, '0')).c_str()), std::numeric_limits<double>::infinity());
  EXPECT_EQ(Read(("0." + std::string(400, '0') + "1").c_str()), 0.0);
  // An underflow keeps the sign: the result is -0.0, which a comparison with 0.0 could not tell
  // from +0.0.
  EXPECT_TRUE(std::signbit(Read("-1e-400")));
}

TEST(SchemaDecimal, EverySixDigitTextReadsBackToItself) {
  for (double value : {1234.5678, 1e-5, 6.02214076e23, -0.000987654321, 100.0}) {
    // The comparison is between texts because the double itself may change: 1234.5678 is written
    // as 1234.57, and only that shorter text survives another round.
    const CString text = CSchemaDecimal(value);
    EXPECT_EQ(TextOf(CSchemaDecimal::FromText(text)), std::string(text)) << value;
  }
}

TEST(SchemaString, KeepsItsTextAsItStands) {
  // The byte above 0x7F must come through unconverted.
  EXPECT_EQ(std::string(CSchemaString("a\xe9 b").operator CString()), "a\xe9 b");
  EXPECT_EQ(std::string(CSchemaString(static_cast<const char*>(nullptr)).operator CString()), "");
}

}  // namespace
