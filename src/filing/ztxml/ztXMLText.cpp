/*
 * Converts text to and from the escaped form in one left-to-right pass each, without looking again
 * at what was put out. EscapeText replaces single characters; UnescapeText tries the named
 * entities first, then a numeric reference, and otherwise copies the character. Escaping and then
 * unescaping gives the text back, except that "\r\n" and a lone "\r" return as "\n".
 */
#include "filing/ztxml/ztXMLText.h"

#include <cstddef>
#include <cstdint>

namespace ztXML {
namespace {

template <class S>
void AppendLiteral(S& out, const char* literal) {
  for (; *literal != '\0'; ++literal) out.push_back(typename S::value_type(*literal));
}

// The bounds check comes before the character is read, so a literal cut off by the end of the text
// is simply no match.
template <class S>
bool MatchesAt(const S& in, std::size_t at, const char* literal) {
  for (; *literal != '\0'; ++literal, ++at) {
    if (at >= in.size() || in[at] != typename S::value_type(*literal)) return false;
  }
  return true;
}

template <class Char>
bool IsAsciiAlnum(Char c) {
  return (c >= Char('0') && c <= Char('9')) || (c >= Char('a') && c <= Char('z')) ||
         (c >= Char('A') && c <= Char('Z'));
}

template <class Char>
int DigitValue(Char c, unsigned base) {
  int digit = -1;
  if (c >= Char('0') && c <= Char('9')) digit = int(c - Char('0'));
  else if (c >= Char('a') && c <= Char('f')) digit = int(c - Char('a')) + 10;
  else if (c >= Char('A') && c <= Char('F')) digit = int(c - Char('A')) + 10;
  // In base 10 the letter "a" has the value 10 and is refused, which ends the number in
  // LeadingNumber.
  return digit >= 0 && unsigned(digit) < base ? digit : -1;
}

// The number formed by the leading digits of [first, last); 0 when there are none.
// Unsigned arithmetic wraps, which keeps the low 8 bits exact however long the number.
template <class S>
std::uint32_t LeadingNumber(const S& in, std::size_t first, std::size_t last, unsigned base) {
  std::uint32_t value = 0;
  for (std::size_t i = first; i < last; ++i) {
    const int digit = DigitValue(in[i], base);
    if (digit < 0) break;
    // For "41" in base 16 the value goes to 4, then to 4 * 16 + 1 = 65.
    value = value * base + std::uint32_t(digit);
  }
  return value;
}

struct NamedEntity {
  const char* text;
  char character;
};

constexpr NamedEntity kNamedEntities[] = {
    {"&amp;", '&'}, {"&apos;", '\''}, {"&gt;", '>'}, {"&lt;", '<'}, {"&quot;", '"'},
};

}  // namespace

// Here and in UnescapeText, in and out must be different strings, because out is cleared before in
// is read.
template <class S>
bool EscapeText(const S& in, S& out) {
  using Char = typename S::value_type;
  out.clear();
  out.reserve(in.size());
  const std::size_t n = in.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Char c = in[i];
    switch (c) {
      case Char('\r'):
        // Carriage return plus line feed is one line break.
        if (i + 1 < n && in[i + 1] == Char('\n')) ++i;
        AppendLiteral(out, "&#xA;");
        break;
      case Char('\n'): AppendLiteral(out, "&#xA;"); break;
      case Char('"'): AppendLiteral(out, "&quot;"); break;
      case Char('&'): AppendLiteral(out, "&amp;"); break;
      case Char('\''): AppendLiteral(out, "&apos;"); break;
      case Char('<'): AppendLiteral(out, "&lt;"); break;
      case Char('>'): AppendLiteral(out, "&gt;"); break;
      default: out.push_back(c); break;
    }
  }
  return true;
}

template <class S>
bool UnescapeText(const S& in, S& out) {
  using Char = typename S::value_type;
  out.clear();
  out.reserve(in.size());
  const std::size_t n = in.size();
  std::size_t i = 0;
  while (i < n) {
    if (in[i] != Char('&')) {
      out.push_back(in[i++]);
      continue;
    }
    bool decoded = false;
    for (const NamedEntity& entity : kNamedEntities) {
      if (MatchesAt(in, i, entity.text)) {
        out.push_back(Char(entity.character));
        // Going past the whole entity keeps its result from being decoded again: "&amp;lt;"
        // becomes "&lt;", not "<".
        i += std::char_traits<char>::length(entity.text);
        decoded = true;
        break;
      }
    }
    if (decoded) continue;
    if (i + 1 < n && in[i + 1] == Char('#')) {
      // A numeric reference is letters and digits closed by ";"; without the ";" the
      // characters stay as written, so no text beyond the reference is swallowed.
      const std::size_t body = i + 2;
      std::size_t close = body;
      while (close < n && IsAsciiAlnum(in[close])) ++close;
      if (close < n && in[close] == Char(';')) {
        // An empty reference "&#;" is passed over and yields no character.
        if (close > body) {
          const bool hex = in[body] == Char('x');
          const std::uint32_t value =
              hex ? LeadingNumber(in, body + 1, close, 16) : LeadingNumber(in, body, close, 10);
          // Only the low byte is kept: "&#x41;" gives 65, an "A", while "&#300;" gives 300 & 255 =
          // 44, a comma.
          out.push_back(Char(static_cast<unsigned char>(value & 0xFFu)));
        }
        i = close + 1;
        continue;
      }
    }
    // An "&" that opened nothing is copied alone, and the characters after it are examined in
    // their turn.
    out.push_back(in[i++]);
  }
  return true;
}

template bool EscapeText<std::string>(const std::string&, std::string&);
template bool UnescapeText<std::string>(const std::string&, std::string&);

}  // namespace ztXML
