/*
 * Converts text between Windows-1252, UTF-8 and 32-bit wide characters, and folds case for name
 * comparison. The ANSI side maps one byte to one character through Cp1252ToWide and WideToCp1252,
 * so lengths never change there. The UTF-8 side rests on DecodeUtf8 and EncodeUtf8, which hand
 * their output to a callable, so the same code can count or write. The two Windows-style functions
 * check their arguments, work out the size needed and only then fill the caller's buffer; they
 * report failure as 0 with the last error set.
 */
#include "win/WinCodePage.h"

#include <cstring>
#include <cwchar>

#include "win/WinError.h"

namespace {

// Bytes 0x80..0x9F; the rest of the code page equals Latin-1. The five undefined bytes
// map to the control characters of the same value, as Windows maps them.
constexpr wchar_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t kReplacement = 0xFFFD;

// Surrogates, 0xD800 to 0xDFFF, are not characters by themselves and are refused in both
// directions.
bool IsScalarValue(char32_t cp) { return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

// Decodes UTF-8, handing each code point to sink; a malformed byte gives U+FFFD and
// sets malformed. Returns the number of code points.
template <class Sink>
std::size_t DecodeUtf8(const unsigned char* p, std::size_t n, bool& malformed, Sink sink) {
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < n) {
    const unsigned char b = p[i];
    int extra = 0;
    char32_t cp = 0;
    // The smallest code point that needs this many bytes. It rejects overlong forms: C0 80 would
    // decode to 0, below the minimum of 0x80.
    char32_t minimum = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1, cp = b & 0x1F, minimum = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, cp = b & 0x0F, minimum = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, cp = b & 0x07, minimum = 0x10000;
    } else {
      // A stray continuation byte, or a lead byte of 0xF8 and above.
      extra = -1;
    }
    // The last continuation byte must lie inside the input, so a sequence cut off at the end is
    // malformed and nothing past n is read.
    bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < n;
    for (int k = 1; ok && k <= extra; ++k) {
      const unsigned char c = p[i + static_cast<std::size_t>(k)];
      if ((c & 0xC0) != 0x80) ok = false;
      // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
      cp = (cp << 6) | (c & 0x3F);
    }
    if (ok && extra > 0 && (cp < minimum || !IsScalarValue(cp))) ok = false;
    if (ok) {
      i += static_cast<std::size_t>(extra) + 1;
    } else {
      malformed = true;
      cp = kReplacement;
      // Only one byte is skipped, so a valid character after a broken lead byte survives: C3 41
      // gives U+FFFD and then 'A'.
      ++i;
    }
    sink(static_cast<wchar_t>(cp));
    ++count;
  }
  return count;
}

// Appends the UTF-8 form of one code point (invalid ones as U+FFFD) through put; returns
// the number of bytes.
template <class Put>
int EncodeUtf8(char32_t cp, bool& invalid, Put put) {
  if (!IsScalarValue(cp)) {
    invalid = true;
    cp = kReplacement;
  }
  // The ranges mirror the minimums in DecodeUtf8; U+20AC falls in the third and becomes E2 82 AC.
  if (cp < 0x80) {
    put(static_cast<char>(cp));
    return 1;
  }
  if (cp < 0x800) {
    put(static_cast<char>(0xC0 | (cp >> 6)));
    put(static_cast<char>(0x80 | (cp & 0x3F)));
    return 2;
  }
  if (cp < 0x10000) {
    put(static_cast<char>(0xE0 | (cp >> 12)));
    put(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    put(static_cast<char>(0x80 | (cp & 0x3F)));
    return 3;
  }
  put(static_cast<char>(0xF0 | (cp >> 18)));
  put(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
  put(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
  put(static_cast<char>(0x80 | (cp & 0x3F)));
  return 4;
}

bool IsAnsi(UINT codePage) { return codePage == CP_ACP || codePage == CP_1252; }

// Lets a caller set the last error and return 0 in one statement.
int Fail(DWORD error) {
  SetLastError(error);
  return 0;
}

}  // namespace

namespace win {

wchar_t Cp1252ToWide(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return static_cast<wchar_t>(byte);
}

// U+0080 to U+009F are not taken directly, since most of those bytes stand for other characters.
// The table search finds U+20AC at index 0 and gives 0x80; U+0081 is found at index 1, while
// U+0080 is not found at all.
bool WideToCp1252(wchar_t ch, unsigned char& byte) {
  if ((ch >= 0 && ch < 0x80) || (ch >= 0xA0 && ch <= 0xFF)) {
    byte = static_cast<unsigned char>(ch);
    return true;
  }
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == ch) {
      byte = static_cast<unsigned char>(0x80 + i);
      return true;
    }
  }
  return false;
}

std::wstring AnsiToWide(std::string_view ansi) {
  std::wstring wide(ansi.size(), L'\0');
  for (std::size_t i = 0; i < ansi.size(); ++i) wide[i] = Cp1252ToWide(static_cast<unsigned char>(ansi[i]));
  return wide;
}

// The result starts as all '?', so a character without a byte simply leaves its place unchanged.
std::string WideToAnsi(std::wstring_view wide) {
  std::string ansi(wide.size(), '?');
  for (std::size_t i = 0; i < wide.size(); ++i) {
    unsigned char byte = 0;
    if (WideToCp1252(wide[i], byte)) ansi[i] = static_cast<char>(byte);
  }
  return ansi;
}

std::string WideToUtf8(std::wstring_view wide) {
  std::string utf8;
  utf8.reserve(wide.size());
  bool invalid = false;
  for (wchar_t ch : wide) EncodeUtf8(static_cast<char32_t>(ch), invalid, [&](char c) { utf8.push_back(c); });
  return utf8;
}

std::wstring Utf8ToWide(std::string_view utf8) {
  std::wstring wide;
  wide.reserve(utf8.size());
  bool malformed = false;
  DecodeUtf8(reinterpret_cast<const unsigned char*>(utf8.data()), utf8.size(), malformed,
             [&](wchar_t ch) { wide.push_back(ch); });
  return wide;
}

wchar_t FoldCase(wchar_t ch) {
  if (ch >= L'a' && ch <= L'z') return static_cast<wchar_t>(ch - 0x20);
  // Lower-case letters here lie 0x20 above their capitals, so 0xE9 becomes 0xC9. 0xF7 is the
  // division sign and must not turn into 0xD7, the multiplication sign.
  if (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7) return static_cast<wchar_t>(ch - 0x20);
  // These capitals do not lie 0x20 below their small letters, so they are listed one by one.
  switch (ch) {
    case 0xFF: return 0x178;
    case 0x161: return 0x160;
    case 0x153: return 0x152;
    case 0x17E: return 0x17D;
    default: return ch;
  }
}

}  // namespace win

int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                        LPWSTR lpWideCharStr, int cchWideChar) {
  if (!IsAnsi(CodePage) && CodePage != CP_UTF8) return Fail(ERROR_INVALID_PARAMETER);
  if (lpMultiByteStr == nullptr || cbMultiByte == 0 || cbMultiByte < -1 || cchWideChar < 0 ||
      (cchWideChar > 0 && lpWideCharStr == nullptr)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  // With -1 the terminator is converted and counted too; with an explicit length none is added, so
  // the caller has to terminate the text.
  const std::size_t n = cbMultiByte == -1 ? std::strlen(lpMultiByteStr) + 1 : static_cast<std::size_t>(cbMultiByte);
  const auto* bytes = reinterpret_cast<const unsigned char*>(lpMultiByteStr);

  if (IsAnsi(CodePage)) {
    // One byte gives one wide character, so the size is known without looking at the text.
    if (cchWideChar == 0) return static_cast<int>(n);
    if (n > static_cast<std::size_t>(cchWideChar)) return Fail(ERROR_INSUFFICIENT_BUFFER);
    for (std::size_t i = 0; i < n; ++i) lpWideCharStr[i] = win::Cp1252ToWide(bytes[i]);
    return static_cast<int>(n);
  }

  bool malformed = false;
  // The first pass only counts and looks for malformed input, so a failing call writes nothing to
  // the buffer.
  const std::size_t needed = DecodeUtf8(bytes, n, malformed, [](wchar_t) {});
  if (malformed && (dwFlags & MB_ERR_INVALID_CHARS) != 0) return Fail(ERROR_NO_UNICODE_TRANSLATION);
  if (cchWideChar == 0) return static_cast<int>(needed);
  if (needed > static_cast<std::size_t>(cchWideChar)) return Fail(ERROR_INSUFFICIENT_BUFFER);
  std::size_t at = 0;
  DecodeUtf8(bytes, n, malformed, [&](wchar_t ch) { lpWideCharStr[at++] = ch; });
  return static_cast<int>(needed);
}

int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                        LPBOOL lpUsedDefaultChar) {
  if (!IsAnsi(CodePage) && CodePage != CP_UTF8) return Fail(ERROR_INVALID_PARAMETER);
  if (lpWideCharStr == nullptr || cchWideChar == 0 || cchWideChar < -1 || cbMultiByte < 0 ||
      (cbMultiByte > 0 && lpMultiByteStr == nullptr)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  // UTF-8 can hold every valid code point, so a default character has no meaning there.
  if (CodePage == CP_UTF8 && (lpDefaultChar != nullptr || lpUsedDefaultChar != nullptr)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  const std::size_t n = cchWideChar == -1 ? std::wcslen(lpWideCharStr) + 1 : static_cast<std::size_t>(cchWideChar);

  if (IsAnsi(CodePage)) {
    if (lpUsedDefaultChar != nullptr) *lpUsedDefaultChar = FALSE;
    if (cbMultiByte == 0) return static_cast<int>(n);
    if (n > static_cast<std::size_t>(cbMultiByte)) return Fail(ERROR_INSUFFICIENT_BUFFER);
    // Only the first byte of lpDefaultChar is used, which keeps the output at one byte per
    // character.
    const char fallback = lpDefaultChar != nullptr ? *lpDefaultChar : '?';
    for (std::size_t i = 0; i < n; ++i) {
      unsigned char byte = 0;
      if (win::WideToCp1252(lpWideCharStr[i], byte)) {
        lpMultiByteStr[i] = static_cast<char>(byte);
      } else {
        lpMultiByteStr[i] = fallback;
        if (lpUsedDefaultChar != nullptr) *lpUsedDefaultChar = TRUE;
      }
    }
    return static_cast<int>(n);
  }

  bool invalid = false;
  std::size_t needed = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // Counts without writing; an invalid character counts as the three bytes of U+FFFD.
    needed += static_cast<std::size_t>(EncodeUtf8(static_cast<char32_t>(lpWideCharStr[i]), invalid, [](char) {}));
  }
  if (invalid && (dwFlags & WC_ERR_INVALID_CHARS) != 0) return Fail(ERROR_NO_UNICODE_TRANSLATION);
  if (cbMultiByte == 0) return static_cast<int>(needed);
  if (needed > static_cast<std::size_t>(cbMultiByte)) return Fail(ERROR_INSUFFICIENT_BUFFER);
  std::size_t at = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // The size check above guarantees that at stays below cbMultiByte, because this pass produces
    // the same bytes that were counted.
    EncodeUtf8(static_cast<char32_t>(lpWideCharStr[i]), invalid, [&](char c) { lpMultiByteStr[at++] = c; });
  }
  return static_cast<int>(needed);
}
