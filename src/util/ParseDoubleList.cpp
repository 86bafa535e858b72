/*
 * Walks one pointer through the text: a number, then blanks, a semicolon and blanks before the
 * next number, until a step fails. Numbers are read by std::from_chars, which ignores the locale,
 * so the decimal sign is the point whatever locale is set.
 */
#include "util/ParseDoubleList.h"

#include <charconv>
#include <cstring>

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

const char* SkipBlanks(const char* p, const char* end) {
  while (p != end && IsBlank(*p)) ++p;
  return p;
}

// One number at p (an explicit '+' allowed); null when none starts there.
const char* ReadNumber(const char* p, const char* end, double& value) {
  const char* digits = (p != end && *p == '+') ? p + 1 : p;
  // from_chars takes a minus itself, so without this test "+-5" would be read as -5.
  if (digits != p && digits != end && *digits == '-') return nullptr;
  const auto result = std::from_chars(digits, end, value);
  return result.ec == std::errc() ? result.ptr : nullptr;
}

}  // namespace

void ParseDoubleList(const char* text, std::vector<double>& values) {
  if (text == nullptr) return;
  const char* end = text + std::strlen(text);
  const char* p = SkipBlanks(text, end);
  double value = 0;
  const char* next = ReadNumber(p, end, value);
  if (next == nullptr) return;
  values.push_back(value);
  for (;;) {
    p = SkipBlanks(next, end);
    if (p == end || *p != ';') return;
    // A semicolon with no number behind it ends the list: "1;;2" adds 1 alone.
    p = SkipBlanks(p + 1, end);
    next = ReadNumber(p, end, value);
    if (next == nullptr) return;
    values.push_back(value);
  }
}
