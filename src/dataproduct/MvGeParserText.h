// The character classes of geometry texts. They are ASCII classes, whatever the locale.
#pragma once

namespace MvGeParserText {

inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool IsLetterOrDigit(char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }
// What a token of a term may hold besides letters and digits.
inline bool IsTermCharacter(char c) {
  return IsLetterOrDigit(c) || c == '+' || c == '-' || c == '.' || c == '*' || c == '/';
}

}  // namespace MvGeParserText
