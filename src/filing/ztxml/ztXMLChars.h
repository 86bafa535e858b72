// Character classes and cursor helpers shared by the parsers of the ztXML node kinds.
// Text is handled byte by byte; nothing here converts character sets.
#pragma once

namespace ztXML::detail {

// Exactly tab, line feed, carriage return and space; vertical tab and form feed are
// ordinary characters to this library.
template <class Char>
constexpr bool IsSpace(Char c) {
  return c == Char('\t') || c == Char('\n') || c == Char('\r') || c == Char(' ');
}

// A name runs up to the first of these (or the end of the text).
template <class Char>
constexpr bool IsNameDelimiter(Char c) {
  return IsSpace(c) || c == Char('/') || c == Char('<') || c == Char('=') || c == Char('>');
}

template <class Char>
void SkipSpace(const Char*& cursor, const Char* end) {
  while (cursor != end && IsSpace(*cursor)) ++cursor;
}

// Reads a possibly empty name; the cursor is left on the delimiter (or at the end).
template <class S, class Char = typename S::value_type>
S ReadName(const Char*& cursor, const Char* end) {
  const Char* first = cursor;
  while (cursor != end && !IsNameDelimiter(*cursor)) ++cursor;
  return S(first, cursor);
}

// True when [cursor, end) begins with the zero-terminated literal.
template <class Char>
bool StartsWith(const Char* cursor, const Char* end, const char* literal) {
  for (; *literal != '\0'; ++literal, ++cursor) {
    if (cursor == end || *cursor != Char(*literal)) return false;
  }
  return true;
}

}  // namespace ztXML::detail
