/*
 * Checks EvaluateExpression in two ways: tables of texts with results worked out by hand, and a
 * thousand random expressions that Python evaluates as well. The tables settle which texts are
 * accepted, what is written for a value that cannot be worked out, and which texts are refused.
 * ExpressionMaker builds the random texts; they go to a file one per line, a Python process prints
 * one answer per line, and the two sides are compared in that order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "dataproduct/EvaluateExpression.h"
#include "support/TestSupport.h"

namespace {

TEST(EvaluateExpression, AcceptedTextsGiveTheirItems) {
  const MvVariableTexts none;
  const MvVariableTexts abt = {{"a", "1"}, {"b", "2.5"}, {"t", "x"}};
  const MvVariableTexts width = {{"width", "300"}};
  const MvVariableTexts blank = {{"w", "5 "}};
  const MvVariableTexts point = {{"P", "0,0,100"}, {"n", " 7"}};
  struct Case {
    const char* text;
    // Held by reference, so the maps above have to outlive the table.
    const MvVariableTexts& variables;
    const char* result;
  };
  // Each item between commas is worked out by itself, and the items are joined by commas without
  // blanks. A division by zero voids its whole item: 1/(2-2)+5 gives 0, not the 5 that would come
  // from counting the quotient as 0. Grouping from the left shows in 24/4/2, which is 3 where
  // grouping from the right would give 12.
  const Case cases[] = {
      {"2+3*4", none, "14"},
      {"(2+3)*4", none, "20"},
      {"-2*3", none, "-6"},
      {"- 2*3", none, "-6"},
      {"2--3", none, "5"},
      {"10/4", none, "2.5"},
      {"10-4-3", none, "3"},          // left to right
      {"24/4/2", none, "3"},
      {"1/0", none, "0"},             // cannot be evaluated: 0, still accepted
      {"1/(2-2)+5", none, "0"},
      {"a, b, t", abt, "1,2.5,x"},
      {"Width/2", width, "150"},      // names regardless of case
      {"w+1", blank, "0"},            // "5 " is no number
      {"w", blank, "5 "},             // but a bare variable is its text
      {"P", point, "0,0,100"},
      {"n*2", point, "14"},           // leading blanks of a value are skipped
      {"q+1", none, "0"},
      {"q", none, "0"},
      {"2+3\nabc", none, "5"},        // a newline ends the expression
      {"\n2", none, "2"},
      {"1.5e3", none, "1500"},
      {".5", none, "0.5"},
      {"+4", none, "4"},
      {"1/3", none, "0.333333333333333"},
      {"1e20", none, "1e+20"},
      {"(1,2)", none, "1,2"},
      {"0,0,-250", none, "0,0,-250"},
      {" 2 * ( 3 + 4 )", none, "14"},
  };
  for (const Case& c : cases) {
    std::string result;
    EXPECT_TRUE(EvaluateExpression(c.text, c.variables, result)) << c.text;
    EXPECT_EQ(result, c.result) << c.text;
  }
}

TEST(EvaluateExpression, RefusedTextsLeaveTheResultUnchanged) {
  const MvVariableTexts none;
  // 1001 nested signs or brackets are refused while 300 brackets are read below, so the depth
  // limit lies between the two.
  std::string manyMinus(1001, '-');
  manyMinus += "2";
  std::string deep(1001, '(');
  deep += "2" + std::string(1001, ')');
  const std::string refused[] = {"", "2+", "(2", "2 3", "2 ", "f(2)", "2x", "2)", "*2", "2$", manyMinus, deep};
  for (const std::string& text : refused) {
    std::string result = "kept";
    EXPECT_FALSE(EvaluateExpression(text, none, result)) << text;
    EXPECT_EQ(result, "kept") << text;
  }
  // As deep as a value could ever need is still read.
  std::string nested(300, '(');
  nested += "2" + std::string(300, ')');
  std::string result;
  EXPECT_TRUE(EvaluateExpression(nested, none, result));
  EXPECT_EQ(result, "2");
}

TEST(EvaluateExpression, OfTwoNamesDifferingInCaseTheFirstWins) {
  MvVariableTexts texts;
  // H is both added first and lower in byte order, so it wins whichever of the two orders decides.
  texts.emplace("H", "1");
  texts.emplace("h", "2");
  std::string result;
  EXPECT_TRUE(EvaluateExpression("h", texts, result));
  EXPECT_EQ(result, "1");
}

// Random arithmetic without commas, with blanks between tokens but none at the end.
class ExpressionMaker {
 public:
  explicit ExpressionMaker(unsigned seed) : random_(seed) {}

  // One to three terms, each of one to three factors, so the text has the usual precedence built
  // in. The depth falls only in Factor, where a minus or a bracket uses up one level.
  std::string Expression(int depth) {
    std::string text = Term(depth);
    for (int n = Pick(0, 2); n > 0; --n) text += Blank() + (Pick(0, 1) ? "+" : "-") + Blank() + Term(depth);
    return text;
  }

 private:
  std::string Term(int depth) {
    std::string text = Factor(depth);
    for (int n = Pick(0, 2); n > 0; --n) text += Blank() + (Pick(0, 1) ? "*" : "/") + Blank() + Factor(depth);
    return text;
  }
  std::string Factor(int depth) {
    // At depth 0 only the three kinds of number are left, which ends the recursion.
    const int kind = Pick(0, depth > 0 ? 5 : 2);
    // to_string writes no leading zeros, which matters because Python 3 rejects an integer such as
    // 07.
    if (kind == 0) return std::to_string(Pick(0, 99));
    if (kind == 1) return std::to_string(Pick(0, 9)) + "." + std::to_string(Pick(0, 99));
    if (kind == 2) return "." + std::to_string(Pick(1, 9)) + "e" + std::to_string(Pick(-2, 3));
    if (kind == 3) return "-" + Blank() + Factor(depth - 1);
    return "(" + Blank() + Expression(depth - 1) + Blank() + ")";
  }
  // One time in four. A blank is only ever put before something else, so no text ends in one,
  // which the calculator would refuse.
  std::string Blank() { return Pick(0, 3) == 0 ? " " : ""; }
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  std::mt19937 random_;
};

TEST(EvaluateExpression, AgreesWithPythonOnRandomArithmetic) {
  // The fixed seed repeats the texts within one build. Another compiler or library may give other
  // texts, since the order in which the operands of + are evaluated and the way the distribution
  // draws are left to them.
  ExpressionMaker maker(20240611);
  std::vector<std::string> texts;
  std::ostringstream lines;
  for (int i = 0; i < 1000; ++i) {
    texts.push_back(maker.Expression(3));
    lines << texts.back() << "\n";
  }
  aerodux::test::TempDir dir("calculator");
  const std::string file = (dir / "expressions.txt").string();
  aerodux::test::WriteFileBytes(file, lines.str());
  // Python says "Z" where it divides by zero, which the calculator evaluates to 0.
  const char* script =
      "import sys\n"
      "for line in open(sys.argv[1]):\n"
      "    try:\n"
      "        print(repr(float(eval(line.rstrip('\\n')))))\n"
      "    except ZeroDivisionError:\n"
      "        print('Z')\n";
  const auto python = aerodux::test::RunProcess("/usr/bin/python3", {"-c", script, file});
  // An exception other than the division by zero ends Python with a non-zero code, so from here on
  // there is exactly one answer for each text.
  ASSERT_EQ(python.exitCode, 0) << python.output;
  std::istringstream answers(python.output);
  const MvVariableTexts none;
  int zeroDivisions = 0;
  for (const std::string& text : texts) {
    std::string expected;
    ASSERT_TRUE(std::getline(answers, expected)) << text;
    std::string result;
    ASSERT_TRUE(EvaluateExpression(text, none, result)) << text;
    if (expected == "Z") {
      ++zeroDivisions;
      EXPECT_EQ(result, "0") << text;
      continue;
    }
    const double want = std::strtod(expected.c_str(), nullptr);
    const double got = std::strtod(result.c_str(), nullptr);
    // The tolerance is relative to the larger of the two values, because results carry about 15
    // digits: 1/3 comes back as 0.333333333333333. When both are 0 the tolerance is 0 too, which
    // is why the test is "at most" and not "less than".
    EXPECT_LE(std::fabs(got - want), 1e-12 * std::fmax(std::fabs(want), std::fabs(got))) << text << " = " << result
                                                                                          << ", Python " << expected;
  }
  // Divisions by zero only compare with "0", so too many of them would leave little arithmetic
  // tested.
  EXPECT_LT(zeroDivisions, 100);
}

}  // namespace
