// Conversions between the DOM interface's wide texts and libxml2's UTF-8. wchar_t holds
// one code point; a value that is no Unicode scalar value becomes U+FFFD both ways.
#pragma once

#include <string>
#include <string_view>

namespace msxml_detail {

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);
// A libxml2 string (may be null, read as empty).
std::wstring FromXmlChars(const unsigned char* text);

}  // namespace msxml_detail
