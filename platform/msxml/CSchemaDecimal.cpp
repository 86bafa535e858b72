#include "msxml/CSchemaDecimal.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace {

bool IsCSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal exponent of the first significant digit of a number text that is too
// large or too small for a double ("1e400" -> 400, "0.0001e-400" -> -404), to tell an
// overflow from an underflow.
long long MagnitudeOf(std::string_view number) {
  long long position = 0;  // exponent of the digit being read
  long long integerDigits = 0;
  std::size_t i = 0;
  while (i < number.size() && IsDigit(number[i])) ++integerDigits, ++i;
  long long first = 0;
  bool found = false;
  for (std::size_t k = 0; k < static_cast<std::size_t>(integerDigits); ++k) {
    if (number[k] != '0') {
      first = integerDigits - 1 - static_cast<long long>(k);
      found = true;
      break;
    }
  }
  if (i < number.size() && number[i] == '.') {
    ++i;
    position = -1;
    for (; i < number.size() && IsDigit(number[i]); ++i, --position) {
      if (!found && number[i] != '0') {
        first = position;
        found = true;
      }
    }
  }
  long long exponent = 0;
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    const bool negative = i < number.size() && number[i] == '-';
    if (i < number.size() && (number[i] == '-' || number[i] == '+')) ++i;
    for (; i < number.size() && IsDigit(number[i]); ++i) {
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (number[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  return first + exponent;
}

}  // namespace

CSchemaDecimal CSchemaDecimal::FromText(const CString& text) {
  std::string_view rest = text.View();
  while (!rest.empty() && IsCSpace(rest.front())) rest.remove_prefix(1);
  bool negative = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  // The sign is taken here, so that "+1" reads as scanf reads it and "--1" not at all.
  if (rest.empty() || rest.front() == '+' || rest.front() == '-') return CSchemaDecimal(0.0);
  double value = 0;
  const auto [end, error] =
      std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::general);
  if (error == std::errc::invalid_argument) return CSchemaDecimal(0.0);
  if (error == std::errc::result_out_of_range) {
    const std::string_view number(rest.data(), static_cast<std::size_t>(end - rest.data()));
    value = MagnitudeOf(number) >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return CSchemaDecimal(negative ? -value : value);
}

CSchemaDecimal::operator CString() const {
  // The "%lG" form, written without the C locale's decimal point.
  char buffer[32];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value_, std::chars_format::general, 6);
  std::string text(buffer, error == std::errc() ? end : buffer);
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return CString(std::move(text));
}
