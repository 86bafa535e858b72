/*
 * Converts numbers with std::to_chars and std::from_chars, which ignore the locale, and adds the
 * prefix, white space and plus sign handling around them. The templates are instantiated at the
 * end for the types in use; a further type needs its line there and in the header.
 */
#include "filing/MvXMLNumberText.h"

#include <charconv>
#include <type_traits>

namespace {

// Whitespace as the stream extraction skips it.
bool IsStreamSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

template <class T>
std::to_chars_result Format(char* first, char* last, T value) {
  if constexpr (std::is_floating_point_v<T>) {
    return std::to_chars(first, last, value, std::chars_format::general, 6);
  } else {
    return std::to_chars(first, last, value);
  }
}

}  // namespace

template <class T>
void ToText(T value, std::string& text, const char* prefix) {
  // Ample for these types: the longest six-digit double, such as -1.23457e-308, takes 13
  // characters, so the result's error code is not tested.
  char digits[64];
  const auto result = Format(digits, digits + sizeof digits, value);
  text.assign(prefix != nullptr ? prefix : "");
  text.append(digits, result.ptr);
}

const char* SkipStreamSpace(const char* first, const char* last) {
  while (first != last && IsStreamSpace(*first)) ++first;
  return first;
}

template <class T>
const char* ReadNumberText(const char* first, const char* last, T& value) {
  first = SkipStreamSpace(first, last);
  // The stream takes an explicit plus sign, from_chars does not.
  if (first != last && *first == '+') {
    ++first;
    // Without this test "+-5" would read as -5, because from_chars accepts the minus once the plus
    // is skipped.
    if (first != last && *first == '-') return nullptr;
  }
  // For a double, "12,5" gives 12 and the position of the comma; "1e999" is out of range and gives
  // null.
  T read{};
  const auto result = std::from_chars(first, last, read);
  if (result.ec != std::errc()) return nullptr;
  value = read;
  return result.ptr;
}

template <class T>
void FromText(const std::string& text, T& value) {
  ReadNumberText(text.data(), text.data() + text.size(), value);
}

template void ToText<int>(int, std::string&, const char*);
template void ToText<unsigned>(unsigned, std::string&, const char*);
template void ToText<double>(double, std::string&, const char*);
template void FromText<unsigned>(const std::string&, unsigned&);
template void FromText<double>(const std::string&, double&);
template const char* ReadNumberText<double>(const char*, const char*, double&);
