#include <gtest/gtest.h>

#include <string>

#include "product/MvParseProduct.h"

namespace {

struct ParseCase {
  std::string text;
  std::string expected;
};

TEST(MvParseProduct, ReplacesEveryBracketedExpression) {
  const MvParseProduct::Parameters parameters = {{"width", 400}, {"height", 200}, {"w-d", 5}};
  MvParseProduct parser(&parameters);
  const ParseCase cases[] = {
      {"D\xA7['width'+100]", "D500"},
      {"\xA7[2*'width'/3]", "267"},
      {"\xA7[7.5]", "8"},
      {"\xA7[-7.5]", "-8"},  // an empty first operand counts 0
      {"\xA7[1e-3]", "-2"},  // cut at the minus sign: 1e and 3
      {"\xA7['width'-'height'*2]", "0"},
      {"\xA7['width']x\xA7['height']", "400x200"},
      {"\xA7[ 'width']", "0"},  // a blank before the quote makes a number token
      {"\xA7[  12.25]", "12"},
      {"\xA7['nosuch'+1]", "1"},
      {"\xA7['width]", "0"},
      {"\xA7[']", "0"},
      {"\xA7['w-d']", "0"},  // the operator splits the quoted name
      {"\xA7[]", "0"},
      {"\xA7[2**3]", "0"},
      {"\xA7[1/0]", ""},
      {"\xA7[1e300*1e300]", ""},
      {"\xA7[1e14]", "100000000000000"},
      {"\xA7[1e15]", ""},  // 16 characters: longer than a value text may be
      {"A\xA7", "A\xA7"},
      {"A\xA7[", "A\xA7["},
      {"\xA7[12", "\xA7[12"},
      {"a]\xA7[5]b]", "a]5b]"},
      {"[5]", "[5]"},
      {"", ""},
      {"\xA7[" + std::string(79, '1') + "]", ""},  // 79 ones: a number too big to write
      {"\xA7[" + std::string(78, ' ') + "1]", "1"},
      {"\xA7[" + std::string(79, ' ') + "1]z", "z"},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parser.Parse(c.text.c_str()), c.expected);
  }
}

TEST(MvParseProduct, PrefixComesFirst) {
  const MvParseProduct::Parameters parameters = {{"width", 400}};
  MvParseProduct parser(&parameters);
  EXPECT_EQ(parser.Parse("-\xA7['width']", "R"), "R-400");
  EXPECT_EQ(parser.Parse("", "R"), "R");
}

TEST(MvParseProduct, StepsOfOneExpression) {
  const MvParseProduct::Parameters parameters = {{"width", 400}};
  MvParseProduct parser(&parameters);
  EXPECT_TRUE(parser.IsEval("\xA7[1]"));
  EXPECT_TRUE(parser.IsEval("\xA7[x"));
  EXPECT_FALSE(parser.IsEval("\xA7["));
  EXPECT_FALSE(parser.IsEval("x\xA7[1]"));
  EXPECT_EQ(parser.GetLength("\xA7['width']tail]"), 10);
  EXPECT_EQ(parser.GetLength("no bracket"), 0);
  int length = 0;
  EXPECT_EQ(parser.GetValue("\xA7['width'/8]rest", length), "50");
  EXPECT_EQ(length, 12);
  // The position is where the last token ended.
  EXPECT_EQ(parser.LookAhead(), '\0');
  // The copy shares the parameters.
  MvParseProduct copy = parser;
  EXPECT_EQ(copy.Parse("\xA7['width']"), "400");
}

}  // namespace
