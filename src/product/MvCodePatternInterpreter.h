// The dimension-name interpreter: turns a product-code pattern into the dimension name of
// a product, with the product's named parameters.
//
// A pattern is a sequence of statements separated by the section sign (byte 0xA7 in the
// ANSI code page); each statement's text is appended to the name. Statements are forms in
// prefix notation, "NAME(argument;argument)":
//   statement  IF(condition;statement;statement), or a string, factor, term or expression
//   expression +(e;e) -(e;e), or a term;   term *(e;e) /(e;e), or a factor
//   factor     (e)  RL(number)  RLID(name)  NEG(factor)
//   string     STR(text or expression)  STRID(name)  CONCAT(string;string)
//   condition  AND OR EQREAL NEQREAL GRREAL GREQREAL EQSTR NEQSTR, each of two arguments
// A text that is no recognised form gives the empty text, 0 or false. Parameter names are
// looked up in lower case; "ANGLE" (any case) is converted from radians to degrees.
// Numbers are written without decimals, or with one (unless it is 0) in a "US"
// installation.
//
// Every evaluation rewrites the trace file "parse.txt" in the installation's database
// folder with one line per step, CR LF ended, in the order of the steps.
#pragma once

#include <map>
#include <string>
#include <string_view>

class MvPatternTrace;

// Evaluates the pattern with the parameters, appending the statements' texts to result.
// Parameters of magnitude below 0.01 are set to 0 in the map (the caller passes its own
// copy). False, with result emptied, when a parameter exceeds 100000 or a statement is
// longer than MvCodePatternInterpreter::kMaxStatement characters; true otherwise.
bool ParseCodePattern(std::map<std::string, double>* parameters, const char* pattern, std::string& result);

// The operations of one evaluation, over its parameters, decimals setting and trace. All
// parts handed around are views into the statement being evaluated.
class MvCodePatternInterpreter {
 public:
  using Parameters = std::map<std::string, double>;

  static constexpr char kSeparator = '\xA7';
  static constexpr std::size_t kMaxStatement = 4095;
  static constexpr double kMaxParameter = 100000.0;
  static constexpr double kTinyParameter = 0.01;

  // Neither the parameters nor the trace are owned; both must outlive the interpreter.
  MvCodePatternInterpreter(const Parameters& parameters, int decimals, MvPatternTrace& trace);
  MvCodePatternInterpreter(const MvCodePatternInterpreter&) = delete;
  MvCodePatternInterpreter& operator=(const MvCodePatternInterpreter&) = delete;

  // The decimals of every number a pattern writes: 1 in a "US" installation, else 0.
  static int DecimalsOfInstallation();

  std::string EvalStatement(std::string_view text);
  std::string GetStatementValue(std::string_view text);
  bool EvalCondexp(std::string_view text);
  double EvalExpr(std::string_view text);
  double EvalTerm(std::string_view text);
  double EvalFactor(std::string_view text);
  std::string GetStrValue(std::string_view text);
  std::string EvalStrArgument(std::string_view argument);
  std::string GetStrID(std::string_view name);
  double GetRealID(std::string_view name);
  std::string FormatPatternNumber(double value) const;

  // The syntax tests.
  static bool IsExpr(std::string_view text);
  static bool IsTerm(std::string_view text);
  static bool IsFactor(std::string_view text);
  static bool IsStrExpr(std::string_view text);

  // Cutting a form into its parts; every part is a view into the text.
  static std::string_view GetFunctionName(std::string_view text);
  static std::string_view GetArgumentAt(std::string_view text, std::size_t offset);
  static std::string_view GetInnerText(std::string_view text, std::string_view functionName);
  static std::string_view GetFirstOperand(std::string_view text);
  static std::string_view GetSecondOperand(std::string_view text);

 private:
  // The parameter of that name (lower-cased for the lookup), in degrees for "ANGLE";
  // false when the map lacks it.
  bool FindParameter(std::string_view name, double& value) const;

  const Parameters& parameters;
  int decimals;
  MvPatternTrace& trace;
};
