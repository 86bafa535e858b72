// UTF-8 to and from wide text, for what the host reads from and writes to its command
// line and files named on it.
#pragma once

#include <string>
#include <string_view>

namespace acut_detail {
// Malformed sequences become U+FFFD.
std::wstring Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::wstring_view text);
// True when the bytes are well-formed UTF-8 (shortest forms, no surrogates, at most
// U+10FFFF): text that Utf8ToWide gives back without a replacement.
bool IsValidUtf8(std::string_view text);
// Appends one character as UTF-8; c is at most 0x10FFFF.
void AppendUtf8(std::string& out, char32_t c);
// Appends one character as little-endian UTF-16, beyond the first plane as a surrogate
// pair; answers the number of units written (1 or 2).
int AppendUtf16Le(std::string& out, char32_t c);
}  // namespace acut_detail
