/*
 * Evaluates code patterns over named parameters and checks the text they append and the trace they
 * leave behind. A pattern is a row of statements separated by the byte 0xA7, and each statement
 * adds its own piece of text. Every evaluation starts the trace file in the installation's Db
 * folder afresh, so the fixture gives each test an installation of its own. The functions that cut
 * a pattern into parts are called directly, and the US number format is checked in a child
 * process.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "DimensionNameFixture.h"
#include "product/MvCodePatternInterpreter.h"
#include "product/MvPatternTrace.h"

namespace {

using dimension_name_test::RunInCountry;
using dimension_name_test::TestInstallation;
using Parameters = std::map<std::string, double>;

// The angle is in radians: 0.785398163 is a quarter of pi, and patterns write it as 45.
const Parameters kDuct = {{"diameter1", 200}, {"length", 1250.4}, {"angle", 0.785398163}};

struct Evaluation {
  bool ok = false;
  std::string text;
};

// Takes the parameters by value because an evaluation sets tiny ones to zero in the map it is
// given.
Evaluation Evaluate(const std::string& pattern, Parameters parameters = kDuct) {
  Evaluation result;
  result.ok = ParseCodePattern(&parameters, pattern.c_str(), result.text);
  return result;
}

struct PatternCase {
  const char* pattern;
  const char* expected;
};

class MvCodePatternInterpreterTest : public ::testing::Test {
 protected:
  TestInstallation installation;
};

TEST_F(MvCodePatternInterpreterTest, TracesTheEvaluationIntoTheDatabaseFolder) {
  const Evaluation result = Evaluate("STR(DN)\xA7STRID(diameter1)", {{"diameter1", 200}});
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.text, "DN200");
  // The trace lists the parameters first, then each statement followed by the steps taken for it,
  // and finally "out" and the complete text.
  EXPECT_EQ(installation.Trace(),
            "diameter1,200\r\n"
            "STR(DN)\r\n"
            "expr\r\n"
            "isstring STR(DN)\r\n"
            "getstrvalue STR(DN)\r\n"
            "getstrvalueFunktion DN\r\n"
            "STRID(diameter1)\r\n"
            "expr\r\n"
            "isstring STRID(diameter1)\r\n"
            "getstrid STRID(diameter1)\r\n"
            "GetStrID diameter1\r\n"
            "out 200\r\n"
            "out\r\n"
            "DN200\r\n");
}

TEST_F(MvCodePatternInterpreterTest, FormsOfTheLanguage) {
  // Numbers are written without decimals, so 200 / 3 gives 67 and -0.4 gives "-0". Parameter names
  // ignore case. A missing parameter is -1 when read by RLID but an empty text when read by STRID.
  // RL takes the leading number and ignores what follows, so " 12.5e1x" is 125 and "abc" is 0.
  // EQREAL has a tolerance: 100 equals 100.05 but not 100.2. A division by zero writes nothing.
  const PatternCase cases[] = {
      {"STR(DN)\xA7STRID(diameter1)", "DN200"},
      {"STRID(length)", "1250"},
      {"STRID(angle)", "45"},
      {"STRID(ANGLE)", "45"},
      {"STR(RLID(ANGLE))", "45"},
      {"STR(RLID(Diameter1))", "200"},
      {"DN", ""},
      {"DN\xA7XY", ""},
      {"STR(RLS)", "0"},
      {"RLID(nosuch)", "-1"},
      {"STRID(nosuch)", ""},
      {"RL( 12.5e1x)", "125"},
      {"RL(abc)", "0"},
      {"IF(GRREAL(RLID(diameter1);RL(100));STR(big);STR(small))", "big"},
      {"IF(GRREAL(RL(100);RLID(diameter1));STR(big);STR(small))", "small"},
      {"IF(GREQREAL(RL(200);RLID(diameter1));STR(y);STR(n))", "y"},
      {"IF(EQREAL(RL(100);RL(100.05));STR(eq);STR(ne))", "eq"},
      {"IF(EQREAL(RL(100);RL(100.2));STR(eq);STR(ne))", "ne"},
      {"IF(NEQREAL(RL(100);RL(100.2));STR(ne);STR(eq))", "ne"},
      {"IF(EQSTR(STR(a);STRID(nosuch));STR(y);STR(n))", "n"},
      {"IF(NEQSTR(STR(a);STR(b));STR(y);STR(n))", "y"},
      {"IF(AND(GRREAL(RL(2);RL(1));EQSTR(STR(a);STR(a)));STR(y);STR(n))", "y"},
      {"IF(AND(GRREAL(RL(0);RL(1));EQSTR(STR(a);STR(a)));STR(y);STR(n))", "n"},
      {"IF(OR(GRREAL(RL(0);RL(1));NEQSTR(STR(a);STR(b)));STR(y);STR(n))", "y"},
      {"IF(XOR(RL(1);RL(1));STR(y);STR(n))", "n"},
      {"IF(GRREAL(RL(2);RL(1));IF(GRREAL(RL(3);RL(4));STR(a);STR(b));STR(c))", "b"},
      {"+(RL(1);RL(2))", "3"},
      {"+(1;RL(2))", ""},
      {"IF(EQREAL(+(1;RL(2));RL(0));STR(zero);STR(other))", "zero"},
      {"(+(RL(1);RL(2)))", "3"},
      {"NEG(RL(5))", "-5"},
      {"NEG((RL(5)))", ""},
      {"NEG(NEG(RLID(diameter1)))", "200"},
      {"-(RLID(diameter1);RL(50))", "150"},
      {"*(RLID(diameter1);RL(2))", "400"},
      {"/(RLID(diameter1);RL(3))", "67"},
      {"STR(+(*(RL(2);RL(3));RL(1)))", "7"},
      {"CONCAT(STR(A);STRID(diameter1))", "A200"},
      {"CONCAT(STR(A);CONCAT(STR(-);STRID(length)))", "A-1250"},
      {"STR(/(RL(1);RL(0)))", ""},
      {"STR(-(RL(0);RL(0.4)))", "-0"},
      {"STR(DN)\xA7", "DN"},
      {"STR(A)\xA7\xA7STR(B)", "AB"},
      {"", ""},
  };
  for (const PatternCase& c : cases) {
    SCOPED_TRACE(c.pattern);
    const Evaluation result = Evaluate(c.pattern);
    // Even the cases that expect an empty text succeed: a statement of unknown form writes nothing
    // and does not fail the evaluation.
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.text, c.expected);
  }
}

TEST_F(MvCodePatternInterpreterTest, AppendsToTheTextGiven) {
  Parameters parameters = kDuct;
  std::string text = "R-";
  EXPECT_TRUE(ParseCodePattern(&parameters, "STRID(diameter1)", text));
  EXPECT_EQ(text, "R-200");
  // The last trace line shows the whole text including what the caller had put in, not only the
  // part added.
  EXPECT_TRUE(installation.Trace().ends_with("out\r\nR-200\r\n"));
}

TEST_F(MvCodePatternInterpreterTest, TinyParametersCountAsZero) {
  Parameters parameters = {{"d", 0.004}, {"e", -0.0099}, {"f", 0.01}};
  std::string text;
  EXPECT_TRUE(ParseCodePattern(&parameters, "STRID(d)\xA7STRID(f)", text));
  // Both pieces are "0": d was set to zero, while f keeps its 0.01 and is merely rounded when
  // written.
  EXPECT_EQ(text, "00");
  // The correction is made in the caller's map and applies to magnitudes below 0.01, so -0.0099
  // becomes zero and 0.01 stays.
  EXPECT_EQ(parameters.at("d"), 0.0);
  EXPECT_EQ(parameters.at("e"), 0.0);
  EXPECT_EQ(parameters.at("f"), 0.01);
  // A corrected parameter gets a line of its own first, and is then traced with the value it had
  // before the correction.
  EXPECT_TRUE(installation.Trace().starts_with("Korrektion,d\r\nd,0.004\r\nKorrektion,e\r\ne,-0.0099\r\nf,0.01\r\n"));
}

TEST_F(MvCodePatternInterpreterTest, AParameterAboveTheLimitFailsTheEvaluation) {
  Parameters parameters = {{"a", 1}, {"b", 100000.5}, {"c", 3}};
  std::string text = "old";
  EXPECT_FALSE(ParseCodePattern(&parameters, "STRID(a)", text));
  EXPECT_EQ(text, "");
  // Parameters are checked in the map's order: a is traced, b stops the evaluation and c is never
  // reached. The pattern uses only a, yet it fails and the caller's old text is cleared.
  EXPECT_EQ(installation.Trace(), "a,1\r\n");

  const Evaluation atLimit = Evaluate("STRID(b)", {{"b", 100000}});
  EXPECT_TRUE(atLimit.ok);
  EXPECT_EQ(atLimit.text, "100000");
}

TEST_F(MvCodePatternInterpreterTest, AStatementAboveTheLimitRefusesThePattern) {
  // Four characters of "STR(", 4090 of x and the closing bracket make 4095, the longest statement
  // accepted. One more character refuses the whole pattern, including the valid STR(a) before it.
  const std::string longest = "STR(" + std::string(4095 - 5, 'x') + ")";
  const Evaluation kept = Evaluate("STR(a)\xA7" + longest);
  EXPECT_TRUE(kept.ok);
  EXPECT_EQ(kept.text, "a" + std::string(4090, 'x'));

  const Evaluation refused = Evaluate("STR(a)\xA7" + longest + "y");
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.text, "");
}

TEST_F(MvCodePatternInterpreterTest, TheLoadTimeTraceIsOpenOnlyDuringAnEvaluation) {
  // The trace object is shared by all evaluations, so it has to be closed on every way out: after
  // success, after a parameter above the limit and after a statement that is too long.
  EXPECT_FALSE(ParseTrace().IsOn());
  EXPECT_TRUE(Evaluate("STR(a)", {}).ok);
  EXPECT_FALSE(ParseTrace().IsOn());
  EXPECT_FALSE(Evaluate("STR(a)", {{"big", 100000.5}}).ok);
  EXPECT_FALSE(ParseTrace().IsOn());
  EXPECT_FALSE(Evaluate(std::string(5000, 'x'), {}).ok);
  EXPECT_FALSE(ParseTrace().IsOn());
  // A line written outside an evaluation goes nowhere.
  ParseTrace().Line("stray");
  // The last evaluation had no parameters and was refused, so its trace is empty and the stray
  // line would show here.
  EXPECT_EQ(installation.Trace(), "");
}

TEST_F(MvCodePatternInterpreterTest, WorksWithoutATraceFile) {
  // Without the folder the trace file cannot be created; the name must still come out.
  std::filesystem::remove_all(installation.Folder() / "Db");
  const Evaluation result = Evaluate("STR(DN)\xA7STRID(diameter1)");
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.text, "DN200");
  EXPECT_FALSE(std::filesystem::exists(installation.TraceFile()));
}

TEST_F(MvCodePatternInterpreterTest, EachEvaluationReplacesTheTrace) {
  Evaluate("STR(first)", {});
  Evaluate("STR(B)", {});
  EXPECT_EQ(installation.Trace(),
            "STR(B)\r\nexpr\r\nisstring STR(B)\r\ngetstrvalue STR(B)\r\ngetstrvalueFunktion B\r\nout\r\nB\r\n");
}

TEST_F(MvCodePatternInterpreterTest, TracesConditionsAndNumbers) {
  Evaluate("IF(GRREAL(RL(2);RL(1));+(RL(1);RL(2));STR(n))", {});
  // The condition and both branches are cut out and traced before anything is evaluated. As 2 is
  // greater than 1, only the sum is worked out, and STR(n) leaves no evaluation lines.
  EXPECT_EQ(installation.Trace(),
            "IF(GRREAL(RL(2);RL(1));+(RL(1);RL(2));STR(n))\r\n"
            "IF\r\n"
            "condexpGRREAL(RL(2);RL(1))\r\n"
            "stmt1+(RL(1);RL(2))\r\n"
            "stamt2STR(n)\r\n"
            "EvalCondexp\r\n"
            "opGRREAL\r\n"
            "exp1RL(2)\r\n"
            "exp2RL(1)\r\n"
            "IsTerm RL(2)\r\n"
            "IsTerm RL(1)\r\n"
            "+(RL(1);RL(2))\r\n"
            "expr\r\n"
            "isexpr +(RL(1);RL(2))\r\n"
            "IsTerm RL(1)\r\n"
            "IsTerm RL(2)\r\n"
            "out 3\r\n"
            "out\r\n"
            "3\r\n");
}

TEST(MvCodePatternInterpreter, CutsFormsIntoParts) {
  using I = MvCodePatternInterpreter;
  EXPECT_EQ(I::GetFunctionName("CONCAT(STR(a);STR(b))"), "CONCAT");
  EXPECT_EQ(I::GetFunctionName("plain"), "plain");
  // The number is the offset at which the argument starts: 4 is just behind "AND(" and 10 just
  // behind "EQ(a);". An unclosed argument or an offset past the end gives an empty text.
  EXPECT_EQ(I::GetArgumentAt("AND(EQ(a);NEQ(b))", 4), "EQ(a)");
  EXPECT_EQ(I::GetArgumentAt("AND(EQ(a);NEQ(b))", 10), "NEQ(b)");
  EXPECT_EQ(I::GetArgumentAt("AND(x", 4), "");
  EXPECT_EQ(I::GetArgumentAt("ab", 7), "");
  EXPECT_EQ(I::GetInnerText("STR(DN)", "STR"), "DN");
  EXPECT_EQ(I::GetInnerText("STR()", "STR"), "");
  EXPECT_EQ(I::GetInnerText("STR", "STR"), "");
  EXPECT_EQ(I::GetFirstOperand("+(1;2)"), "1");
  EXPECT_EQ(I::GetSecondOperand("+(1;2)"), "2");
  EXPECT_EQ(I::GetFirstOperand("+(RL(1);RL(2))"), "RL(1)");
  EXPECT_EQ(I::GetSecondOperand("+(RL(1);RL(2))"), "RL(2)");
  // A bare number in front of a bracketed operand is not split off: the first operand runs on to
  // the end of RL(2) and the second stays empty. This agrees with +(1;RL(2)) writing nothing in
  // the table of forms.
  EXPECT_EQ(I::GetFirstOperand("+(1;RL(2))"), "1;RL(2)");
  EXPECT_EQ(I::GetSecondOperand("+(1;RL(2))"), "");
  EXPECT_EQ(I::GetFirstOperand("+"), "");
  EXPECT_EQ(I::GetSecondOperand("+(;RL(2))"), "");
  // The start of the text is enough here; neither brackets nor a known name after RL are asked
  // for.
  EXPECT_TRUE(I::IsFactor("RLanything"));
  EXPECT_TRUE(I::IsFactor("NEG(RL(1))"));
  EXPECT_FALSE(I::IsFactor("(RL(1))x"));
  EXPECT_FALSE(I::IsExpr("RL"));
  EXPECT_TRUE(I::IsStrExpr("CONCAT(STR(a);STRID(b))"));
  EXPECT_FALSE(I::IsStrExpr("CONCAT(STR(a);RL(1))"));
}

TEST(MvCodePatternInterpreterCountry, WritesOneDecimalInTheUS) {
  std::string output;
  // The country holds for a whole process, so the US cases run in a child whose output is shown if
  // it fails.
  EXPECT_TRUE(RunInCountry("PatternInCountry", "US", &output)) << output;
}

// Disabled so that an ordinary run, which is not in the US, does not meet these expectations.
TEST(PatternInCountry, DISABLED_US) {
  TestInstallation installation;
  // One decimal is written and a zero decimal is dropped: 1249.96 rounds to 1250.0 and appears as
  // 1250. The tie 0.25 goes up to 0.3, where printf would normally give 0.2.
  const PatternCase cases[] = {
      {"STRID(length)", "1250.4"},
      {"STRID(diameter1)", "200"},
      {"STRID(angle)", "45"},
      {"STR(RL(1250.04))", "1250"},
      {"STR(RL(1249.96))", "1250"},
      {"STR(RL(-0.04))", "-0"},
      {"STR(RL(0.25))", "0.3"},
  };
  for (const PatternCase& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(Evaluate(c.pattern).text, c.expected);
  }
}

}  // namespace
