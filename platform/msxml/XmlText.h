// Texts between the DOM interface (wide) and libxml2 (UTF-8), through the Windows
// stand-in's conversions.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "win/WinCodePage.h"

namespace msxml_detail {

inline std::string ToUtf8(std::wstring_view text) { return win::WideToUtf8(text); }
inline std::wstring FromUtf8(std::string_view text) { return win::Utf8ToWide(text); }
// A libxml2 string (may be null, read as empty).
inline std::wstring FromXmlChars(const unsigned char* text) {
  if (!text) return {};
  return FromUtf8(std::string_view(reinterpret_cast<const char*>(text),
                                   std::strlen(reinterpret_cast<const char*>(text))));
}

}  // namespace msxml_detail
