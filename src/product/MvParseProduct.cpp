/*
 * Copies a text and replaces its bracketed expressions by their values, using a small
 * recursive-descent evaluator. Parse finds a bracket, and GetValue stores its inside and resets
 * the position. Expression, Term and Factor then work down to GetToken, sharing that stored text
 * and position.
 */
#include "product/MvParseProduct.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "product/MvPatternNumber.h"
#include "util/MvUtil.h"

namespace {

bool IsOperator(char c) { return c == '+' || c == '-' || c == '*' || c == '/'; }

}  // namespace

MvParseProduct::MvParseProduct(const Parameters* parameters) : parameters(parameters) {}

std::string MvParseProduct::Parse(const char* text) { return Parse(text, std::string()); }

std::string MvParseProduct::Parse(const char* text, const std::string& prefix) {
  std::string result = prefix;
  if (text == nullptr) return result;
  const std::size_t size = std::strlen(text);
  result.reserve(prefix.size() + size);
  std::size_t i = 0;
  while (i < size) {
    int length = 0;
    // Both tests are needed before GetValue: together they ensure a length of at least 3, so the
    // position always advances.
    if (IsEval(text + i) && GetLength(text + i) > 0) {
      result += GetValue(text + i, length);
      i += static_cast<std::size_t>(length);
    } else {
      result += text[i++];
    }
  }
  return result;
}

bool MvParseProduct::IsEval(const char* text) const {
  return text != nullptr && text[0] == kSectionSign && text[1] == '[' && text[2] != '\0';
}

int MvParseProduct::GetLength(const char* text) const {
  const char* close = text ? std::strchr(text, ']') : nullptr;
  return close ? static_cast<int>(close - text) + 1 : 0;
}

// The length is set before any check can fail, so Parse skips the whole bracket even when the
// value text is empty.
std::string MvParseProduct::GetValue(const char* text, int& length) {
  length = GetLength(text);
  // The section sign, "[" and "]" enclose the expression.
  if (length < 3) return std::string();
  const auto inner = static_cast<std::size_t>(length - 3);
  if (inner > kMaxExpression) return std::string();
  expression.assign(text + 2, inner);
  position = 0;
  const double value = Expression();
  if (!std::isfinite(value)) return std::string();
  std::string written = FormatNumber(value, 0);
  if (written.size() > kMaxValueText) return std::string();
  return written;
}

// Each Term takes its products first, so 2+3*4 adds 2 and 12 to give 14, and 10-4-3 gives 3.
double MvParseProduct::Expression() {
  double value = Term();
  for (char op = LookAhead(); op == '+' || op == '-'; op = LookAhead()) {
    Move(1);
    const double next = Term();
    value = op == '+' ? value + next : value - next;
  }
  return value;
}

// A division by zero is not stopped here; GetValue rejects the result if it is not finite.
double MvParseProduct::Term() {
  double value = Factor();
  for (char op = LookAhead(); op == '*' || op == '/'; op = LookAhead()) {
    Move(1);
    const double next = Factor();
    value = op == '*' ? value * next : value / next;
  }
  return value;
}

double MvParseProduct::Factor() { return GetToken(); }

double MvParseProduct::GetToken() {
  // Move is public and unchecked, so the position is clamped to the text first.
  const std::size_t start = std::min(static_cast<std::size_t>(std::max(position, 0)), expression.size());
  std::size_t end = start;
  while (end < expression.size() && !IsOperator(expression[end])) ++end;
  position = static_cast<int>(end);
  const std::string_view token(expression.data() + start, end - start);
  // An empty operand reads as 0, so "-5" becomes 0-5, while "2*-5" becomes 2*0-5, which is also
  // -5.
  if (token.empty() || token.front() != '\'') return ReadPatternNumber(token);
  // Tokens end at an operator even inside quotes, so a parameter name containing one cannot be
  // looked up.
  if (token.size() < 2 || token.back() != '\'') return 0.0;
  const std::string name(token.substr(1, token.size() - 2));
  if (parameters == nullptr) return 0.0;
  const auto found = parameters->find(name);
  return found == parameters->end() ? 0.0 : found->second;
}

char MvParseProduct::LookAhead() const {
  if (position < 0 || static_cast<std::size_t>(position) >= expression.size()) return '\0';
  return expression[static_cast<std::size_t>(position)];
}

void MvParseProduct::Move(int count) { position += count; }
