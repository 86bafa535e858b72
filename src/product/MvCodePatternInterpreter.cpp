/*
 * Evaluates a product-code pattern into text by recursive descent, without building a tree.
 * ParseCodePattern first prepares the parameters and checks the length of the statements, then
 * hands them one by one to a single MvCodePatternInterpreter and appends what it returns. The
 * syntax tests decide which evaluator takes a text, and both sides cut it afresh with the same
 * helpers, so a change of the grammar has to be made in a test and its evaluator alike. The parts
 * are views into the caller's pattern, which must stay unchanged during the call.
 */
#include "product/MvCodePatternInterpreter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "product/MvPatternNumber.h"
#include "product/MvPatternTrace.h"
#include "settings/MvInstallation.h"
#include "settings/MvRegUnits.h"
#include "util/MvUtil.h"
#include "win/WinCrt.h"

namespace {

using Text = std::string_view;

// A prefix test: the text starts with the prefix and is at least minimum characters long.
// The prefixes are a few characters: compared in place, without a library call.
bool Is(Text text, Text prefix, std::size_t minimum) {
  if (text.size() < minimum || text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (text[i] != prefix[i]) return false;
  }
  return true;
}

// The minimum is one more than the name's length, so a bare "IF" or "+" with nothing after it is
// not taken for a form.
bool IsIf(Text text) { return Is(text, "IF", 3); }
bool IsSum(Text text) { return Is(text, "+", 2); }
bool IsDifference(Text text) { return Is(text, "-", 2); }
bool IsProduct(Text text) { return Is(text, "*", 2); }
bool IsQuotient(Text text) { return Is(text, "/", 2); }
// "RLID(" passes this test too, since it shares the prefix; EvalFactor tells the two apart by the
// full name.
bool IsReal(Text text) { return Is(text, "RL", 3); }
bool IsParameter(Text text) { return Is(text, "RLID", 5); }
bool IsNegation(Text text) { return Is(text, "NEG", 4); }

// Only the two parts that a parameter's name is known by may differ in case.
std::string LowerCase(Text text) {
  // Only A to Z are changed, whatever the locale. Parameter keys must therefore be stored in lower
  // case already: a key with a capital letter in it is never found.
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool IsAngle(Text name) {
  // The view need not end in a zero byte, so the size is tested before _strnicmp reads five
  // characters. It also keeps a longer name such as "ANGLE2" from matching.
  return name.size() == 5 && _strnicmp(name.data(), "ANGLE", 5) == 0;
}

}  // namespace

bool ParseCodePattern(std::map<std::string, double>* parameters, const char* pattern, std::string& result) {
  MvPatternTrace& trace = ParseTrace();
  trace.Open(MvInstallation::DatabaseDir() + "\\parse.txt");
  // Closed on every way out, so the file is complete and free between evaluations.
  struct CloseAtEnd {
    MvPatternTrace& trace;
    ~CloseAtEnd() { trace.Close(); }
  } closeAtEnd{trace};
  const int decimals = MvCodePatternInterpreter::DecimalsOfInstallation();

  std::map<std::string, double> none;
  // Without a map the pattern is still evaluated, against an empty one, so each parameter lookup
  // misses.
  std::map<std::string, double>& values = parameters ? *parameters : none;
  for (auto& [name, value] : values) {
    // The map is walked in key order, so when a value is refused here, tiny values under earlier
    // keys have already been set to 0.
    if (value > MvCodePatternInterpreter::kMaxParameter) {
      result.clear();
      return false;
    }
    // Kept for the trace, which shows the value as it came in: 0.004 is listed as 0.004 although
    // the evaluation uses 0.
    const double given = value;
    if (std::fabs(value) < MvCodePatternInterpreter::kTinyParameter) {
      value = 0.0;
      trace.Line("Korrektion,", name);
    }
    if (trace.IsOn()) {
      // The stream's default format: six significant digits.
      char number[32] = {','};
      // Writing starts behind the comma already in the buffer, so 12.3456789 becomes ",12.3457".
      // Six significant digits with sign and exponent fit easily into the remaining 31 characters,
      // so the error code needs no test.
      const auto written = std::to_chars(number + 1, number + sizeof number, given, std::chars_format::general, 6);
      trace.Line(name, Text(number, static_cast<std::size_t>(written.ptr - number)));
    }
  }

  // Every statement is checked before any is evaluated, so a refused pattern adds nothing.
  const Text all = pattern ? Text(pattern) : Text();
  // Without a further separator, end becomes all.size() and start then steps past it, which ends
  // the loop. With a separator at 2 in a text of 5, the pieces are 0 to 2 and 3 to 5, then start
  // is 6.
  for (std::size_t start = 0; start <= all.size();) {
    const std::size_t end = std::min(all.find(MvCodePatternInterpreter::kSeparator, start), all.size());
    if (end - start > MvCodePatternInterpreter::kMaxStatement) {
      result.clear();
      return false;
    }
    start = end + 1;
  }

  MvCodePatternInterpreter interpreter(values, decimals, trace);
  // Room for a typical name, so it is not grown statement by statement.
  result.reserve(result.size() + 64);
  for (std::size_t start = 0;;) {
    const std::size_t end = all.find(MvCodePatternInterpreter::kSeparator, start);
    if (end == Text::npos) {
      // An empty rest after the last separator is no statement.
      if (start < all.size()) result += interpreter.EvalStatement(all.substr(start));
      break;
    }
    result += interpreter.EvalStatement(all.substr(start, end - start));
    start = end + 1;
  }
  trace.Line("out");
  trace.Line(result);
  return true;
}

MvCodePatternInterpreter::MvCodePatternInterpreter(const Parameters& parameters, int decimals, MvPatternTrace& trace)
    : parameters(parameters), decimals(decimals), trace(trace) {}

int MvCodePatternInterpreter::DecimalsOfInstallation() { return MvRegUnits::GetCountryName() == "US" ? 1 : 0; }

std::string MvCodePatternInterpreter::EvalStatement(Text text) {
  trace.Line(text);
  if (!IsIf(text)) {
    trace.Line("expr");
    return GetStatementValue(text);
  }
  trace.Line("IF");
  // The offsets count "IF(" as 3 characters and each semicolon as 1. In
  // IF(EQREAL(RLID(d);RL(100));STR(A);STR(B)) the condition is 23 long, so the first statement
  // starts at 27 and, being 6 long, puts the second at 34. Each argument needs parentheses of its
  // own, or GetArgumentAt cannot find its end.
  const Text condition = GetArgumentAt(text, 3);
  const Text first = GetArgumentAt(text, 4 + condition.size());
  const Text second = GetArgumentAt(text, 5 + condition.size() + first.size());
  trace.Line("condexp", condition);
  trace.Line("stmt1", first);
  trace.Line("stamt2", second);
  // Only the chosen statement is evaluated, and it may be another IF. A missing one is an empty
  // view and gives empty text.
  return EvalStatement(EvalCondexp(condition) ? first : second);
}

std::string MvCodePatternInterpreter::GetStatementValue(Text text) {
  // Every factor is also a term and every term an expression, with the same value at each level,
  // and no string form is any of these. The order of the tests therefore decides only which lines
  // the trace gets.
  if (IsFactor(text)) {
    trace.Line("isfactor ", text);
    std::string number = FormatPatternNumber(EvalFactor(text));
    trace.Line("out ", number);
    return number;
  }
  if (IsTerm(text)) {
    trace.Line("isterm ", text);
    return FormatPatternNumber(EvalTerm(text));
  }
  if (IsStrExpr(text)) {
    trace.Line("isstring ", text);
    return GetStrValue(text);
  }
  if (IsExpr(text)) {
    trace.Line("isexpr ", text);
    std::string number = FormatPatternNumber(EvalExpr(text));
    trace.Line("out ", number);
    return number;
  }
  return std::string();
}

bool MvCodePatternInterpreter::EvalCondexp(Text text) {
  const Text op = GetFunctionName(text);
  const Text first = GetArgumentAt(text, op.size() + 1);
  const Text second = GetArgumentAt(text, op.size() + 2 + first.size());
  trace.Line("EvalCondexp");
  trace.Line("op", op);
  trace.Line("exp1", first);
  trace.Line("exp2", second);
  // The second condition is skipped when the first settles the answer, so it then leaves no lines
  // in the trace.
  if (op == "AND") return EvalCondexp(first) && EvalCondexp(second);
  if (op == "OR") return EvalCondexp(first) || EvalCondexp(second);
  if (op == "EQREAL" || op == "NEQREAL" || op == "GRREAL" || op == "GREQREAL") {
    const double a = EvalExpr(first);
    const double b = EvalExpr(second);
    // Equality has a tolerance that the ordering tests lack: 100.05 and 100 are equal here, yet
    // GRREAL also holds for them. A NaN, as from 0 divided by 0, fails this test and passes
    // NEQREAL, which is its exact negation.
    if (op == "EQREAL") return std::fabs(a - b) < 0.1;
    if (op == "NEQREAL") return !(std::fabs(a - b) < 0.1);
    if (op == "GRREAL") return a > b;
    return a >= b;
  }
  if (op == "EQSTR" || op == "NEQSTR") {
    const std::string a = GetStrValue(first);
    const std::string b = GetStrValue(second);
    // For NEQSTR the right side is false, so the result is true when the texts differ. Two unknown
    // STRID names both give empty text and count as equal.
    return (a == b) == (op == "EQSTR");
  }
  return false;
}

double MvCodePatternInterpreter::EvalExpr(Text text) {
  if (IsSum(text)) return EvalExpr(GetFirstOperand(text)) + EvalExpr(GetSecondOperand(text));
  if (IsDifference(text)) return EvalExpr(GetFirstOperand(text)) - EvalExpr(GetSecondOperand(text));
  // EvalCondexp comes here without a syntax test first, so an argument that is no expression is
  // compared as 0.
  if (!IsTerm(text)) return 0.0;
  trace.Line("IsTerm ", text);
  return EvalTerm(text);
}

double MvCodePatternInterpreter::EvalTerm(Text text) {
  if (IsProduct(text)) return EvalExpr(GetFirstOperand(text)) * EvalExpr(GetSecondOperand(text));
  // A zero divisor is not caught here: the infinity or NaN travels up through the arithmetic, and
  // FormatPatternNumber turns it into empty text.
  if (IsQuotient(text)) return EvalExpr(GetFirstOperand(text)) / EvalExpr(GetSecondOperand(text));
  return IsFactor(text) ? EvalFactor(text) : 0.0;
}

double MvCodePatternInterpreter::EvalFactor(Text text) {
  if (!text.empty() && text.front() == '(') {
    // IsFactor accepts such a text only if its first parenthesis closes at the very end, so one
    // character comes off each side: (RL(2)) leaves RL(2).
    return EvalExpr(text.size() < 2 ? Text() : text.substr(1, text.size() - 2));
  }
  const Text name = GetFunctionName(text);
  const Text argument = GetInnerText(text, name);
  if (name == "RL") return ReadPatternNumber(argument);
  if (name == "RLID") return GetRealID(argument);
  if (name == "NEG") return -EvalFactor(argument);
  return 0.0;
}

std::string MvCodePatternInterpreter::GetStrValue(Text text) {
  const Text name = GetFunctionName(text);
  if (name == "STR") {
    trace.Line("getstrvalue ", text);
    return EvalStrArgument(GetInnerText(text, name));
  }
  if (name == "STRID") {
    trace.Line("getstrid ", text);
    return GetStrID(GetInnerText(text, name));
  }
  if (name == "CONCAT") {
    trace.Line("concat ", text);
    const Text first = GetArgumentAt(text, name.size() + 1);
    const Text second = GetArgumentAt(text, name.size() + 2 + first.size());
    std::string joined = GetStrValue(first);
    joined += GetStrValue(second);
    return joined;
  }
  return std::string();
}

std::string MvCodePatternInterpreter::EvalStrArgument(Text argument) {
  trace.Line("getstrvalueFunktion ", argument);
  // An argument that parses as an expression is computed, and anything else is copied as it
  // stands: STR(RL(5)) goes through the number formatting, STR(ABC) gives ABC.
  if (!IsExpr(argument)) return std::string(argument);
  trace.Line("Isexpr ", argument);
  std::string number = FormatPatternNumber(EvalExpr(argument));
  trace.Line("out ", number);
  return number;
}

std::string MvCodePatternInterpreter::GetStrID(Text name) {
  trace.Line("GetStrID ", name);
  double value = 0.0;
  if (!FindParameter(name, value)) {
    trace.Line("out ", "empty");
    return std::string();
  }
  std::string number = FormatPatternNumber(value);
  trace.Line("out ", number);
  return number;
}

double MvCodePatternInterpreter::GetRealID(Text name) {
  double value = 0.0;
  // An unknown name counts as -1 in arithmetic, so +(RLID(x);RL(5)) comes to 4 when x is missing,
  // while GetStrID gives empty text for the same name.
  return FindParameter(name, value) ? value : -1.0;
}

bool MvCodePatternInterpreter::FindParameter(Text name, double& value) const {
  const auto found = parameters.find(LowerCase(name));
  if (found == parameters.end()) return false;
  // The map keeps radians; only the value handed out is converted, so pi/2 reads as 90.
  // ParseCodePattern applies its tiny limit before this, in radians, so an angle below 0.01 (about
  // 0.57 degrees) is already 0.
  value = IsAngle(name) ? found->second * 180.0 / MvPi : found->second;
  return true;
}

std::string MvCodePatternInterpreter::FormatPatternNumber(double value) const {
  // A quotient by zero has no number text; the name then simply lacks it.
  if (!std::isfinite(value)) return std::string();
  std::string text = FormatNumber(value, decimals);
  // Without decimals the whole-number text is the one already written.
  if (decimals == 0) return text;
  // If 12.04 was written as "12.0", it reads back as 12, equal to the truncated value, and the
  // whole-number text replaces it. If 11.96 was written as "12.0", truncation gives 11 and the
  // test fails, so the next line cuts the ".0" instead.
  if (ReadPatternNumber(text) == std::trunc(value)) text = FormatNumber(value, 0);
  if (decimals > 0 && text.size() >= 3 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return text;
}

bool MvCodePatternInterpreter::IsExpr(Text text) {
  if (text.empty()) return false;
  // A missing operand is an empty view, which is no expression, so one bad operand refuses the
  // whole form at every level above it.
  if (IsSum(text) || IsDifference(text)) return IsExpr(GetFirstOperand(text)) && IsExpr(GetSecondOperand(text));
  return IsTerm(text);
}

bool MvCodePatternInterpreter::IsTerm(Text text) {
  if (IsProduct(text) || IsQuotient(text)) return IsExpr(GetFirstOperand(text)) && IsExpr(GetSecondOperand(text));
  return IsFactor(text);
}

bool MvCodePatternInterpreter::IsFactor(Text text) {
  if (text.empty()) return false;
  if (text.front() == '(') {
    // The parenthesis that closes the first one must end the text.
    return GetArgumentAt(text, 0).size() == text.size() && IsExpr(text.substr(1, text.size() - 2));
  }
  if (IsReal(text) || IsParameter(text)) return true;
  // What follows "NEG(" still ends with the parenthesis that closes NEG.
  if (IsNegation(text)) return IsFactor(text.substr(4));
  return false;
}

bool MvCodePatternInterpreter::IsStrExpr(Text text) {
  if (text.empty()) return false;
  const Text name = GetFunctionName(text);
  // These two are accepted by name alone, with the argument left unchecked; CONCAT needs both of
  // its parts to be string forms. Three texts are joined by nesting one CONCAT in another.
  if (name == "STR" || name == "STRID") return true;
  if (name != "CONCAT") return false;
  const Text first = GetArgumentAt(text, name.size() + 1);
  const Text second = GetArgumentAt(text, name.size() + 2 + first.size());
  return IsStrExpr(first) && IsStrExpr(second);
}

Text MvCodePatternInterpreter::GetFunctionName(Text text) {
  // Function names are a few characters: a loop in place beats a library search here.
  std::size_t end = 0;
  while (end < text.size() && text[end] != '(') ++end;
  // Without a parenthesis the whole text is the name.
  return text.substr(0, end);
}

Text MvCodePatternInterpreter::GetArgumentAt(Text text, std::size_t offset) {
  // The argument ends at the first parenthesis after which as many have closed as opened,
  // one having opened at least. Forms are scanned again and again while they are
  // evaluated, so the loop keeps one count and tests only at parentheses.
  std::ptrdiff_t depth = 0;
  bool opened = false;
  for (std::size_t i = offset; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '(' && c != ')') continue;
    if (c == '(') {
      ++depth;
      opened = true;
    } else {
      --depth;
    }
    // The name before the parenthesis belongs to the argument: from offset 0 in "RL(1);RL(2))" the
    // depth returns to 0 at index 4 and the result is "RL(1)".
    if (opened && depth == 0) return text.substr(offset, i - offset + 1);
  }
  return Text();
}

Text MvCodePatternInterpreter::GetInnerText(Text text, Text functionName) {
  const std::size_t start = functionName.size() + 1;
  // The empty test comes first because size() - 1 would wrap around for an empty text. In "RL(5)"
  // start is 3 and one character remains, "5"; "RL()" gives an empty view.
  if (text.empty() || start >= text.size() - 1) return Text();
  return text.substr(start, text.size() - 1 - start);
}

Text MvCodePatternInterpreter::GetFirstOperand(Text text) {
  const std::size_t open = text.find('(');
  if (open == Text::npos) return Text();
  const Text rest = text.substr(open + 1);
  // Operands without parentheses of their own can only be told apart by the semicolon.
  if (rest.find('(') == Text::npos) return rest.substr(0, rest.find(';'));
  return GetArgumentAt(rest, 0);
}

Text MvCodePatternInterpreter::GetSecondOperand(Text text) {
  const Text first = GetFirstOperand(text);
  if (first.empty()) return Text();
  // Steps over the opening parenthesis, the first operand and the semicolon; the rest up to the
  // last character is the second operand. In *(RL(2);RL(3)) that is 1 + 1 + 5 + 1 = 8, and the 5
  // characters from there are RL(3).
  const std::size_t start = text.find('(') + 1 + first.size() + 1;
  if (start >= text.size() - 1) return Text();
  return text.substr(start, text.size() - 1 - start);
}
