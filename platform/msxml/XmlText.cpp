/*
 * Converts between wide strings and UTF-8 one code point at a time, with no state kept between
 * calls. Each wchar_t counts as a whole code point, so surrogates become U+FFFD instead of being
 * paired. Neither direction reports an error: U+FFFD marks the spot and conversion goes on.
 */
#include "msxml/XmlText.h"

#include <cstring>

namespace msxml_detail {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsScalarValue(char32_t c) { return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF); }

}  // namespace

std::string ToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t w : text) {
    char32_t c = static_cast<char32_t>(w);
    if (!IsScalarValue(c)) c = kReplacement;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // U+20AC becomes E2 82 AC: 0xE0 | 0x2, 0x80 | 0x02, 0x80 | 0x2C.
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::wstring FromUtf8(std::string_view text) {
  std::wstring out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = lead < 0x80 ? 0 : lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2
                                  : lead >= 0xC0                ? 1
                                                                : -1;
    char32_t c = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F)
                                                                            : (lead & 0x07);
    ++i;
    // A sequence cut short by the end of the text fails before its continuation bytes are read: a
    // final E2 82 gives two U+FFFD.
    bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) <= text.size();
    for (int k = 0; ok && k < extra; ++k) {
      const auto cont = static_cast<unsigned char>(text[i]);
      ok = (cont & 0xC0) == 0x80;
      // The index passes accepted bytes only, so the byte that breaks a sequence is read again as
      // a lead: E2 82 41 gives U+FFFD, then "A".
      if (ok) c = (c << 6) | (cont & 0x3F), ++i;
    }
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // Overlong forms are replaced too: C0 80 decodes to 0, below the two-byte minimum 0x80. The
    // index is clamped because extra may be -1.
    if (!ok || c < kMinimum[extra < 0 ? 0 : extra] || !IsScalarValue(c)) c = kReplacement;
    out += static_cast<wchar_t>(c);
  }
  return out;
}

std::wstring FromXmlChars(const unsigned char* text) {
  if (!text) return {};
  return FromUtf8(std::string_view(reinterpret_cast<const char*>(text),
                                   std::strlen(reinterpret_cast<const char*>(text))));
}

}  // namespace msxml_detail
