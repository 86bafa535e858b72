/*
 * Checks the conversions between wide text and Windows-1252 or UTF-8, together with their size
 * rules, error codes and case folding. For Windows-1252 the system's iconv serves as an
 * independent reference for each byte, except for five bytes that it leaves undefined. Failing
 * calls return 0 and give their reason through GetLastError, which therefore has to be read before
 * another call can change it.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <cstring>

#include "win/WinCodePage.h"
#include "win/WinError.h"

namespace {

// The byte as glibc's Windows-1252 converter gives it, or -1 where it leaves it undefined.
long IconvCp1252(unsigned char byte) {
  iconv_t cd = iconv_open("WCHAR_T", "WINDOWS-1252");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  char in[1] = {static_cast<char>(byte)};
  wchar_t out[2] = {};
  char* inPtr = in;
  char* outPtr = reinterpret_cast<char*>(out);
  size_t inLeft = 1, outLeft = sizeof out;
  const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  // iconv fails on a byte without a mapping, and this becomes -1, a value that no converted byte
  // can have.
  return rc == static_cast<size_t>(-1) ? -1 : static_cast<long>(out[0]);
}

wchar_t ToWide(unsigned char byte) {
  const char in[1] = {static_cast<char>(byte)};
  wchar_t out = 0;
  // The length of 1 is given explicitly, so no terminator is needed and byte 0 converts like the
  // others.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, in, 1, &out, 1), 1);
  return out;
}

}  // namespace

TEST(CodePage1252, EveryByteConvertsAsIconvOrAsWindowsForTheUndefinedFive) {
  const std::array<unsigned char, 5> undefinedBytes = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const long expected = IconvCp1252(byte);
    const bool undefined = std::find(undefinedBytes.begin(), undefinedBytes.end(), byte) != undefinedBytes.end();
    if (undefined) {
      EXPECT_EQ(expected, -1) << "iconv defines byte " << b;
      // An undefined byte becomes the character with the same number, such as 0x81 to U+0081,
      // which is what lets it convert back below.
      EXPECT_EQ(ToWide(byte), static_cast<wchar_t>(b)) << b;
    } else {
      EXPECT_EQ(static_cast<long>(ToWide(byte)), expected) << b;
    }
    // And back to the same byte.
    const wchar_t wide = ToWide(byte);
    char back = 0;
    // Starts as TRUE so that the FALSE checked below must have been written by the call.
    BOOL usedDefault = TRUE;
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, &wide, 1, &back, 1, nullptr, &usedDefault), 1);
    EXPECT_EQ(static_cast<unsigned char>(back), byte) << b;
    EXPECT_FALSE(usedDefault);
  }
}

TEST(CodePage1252, KnownPairs) {
  EXPECT_EQ(ToWide(0xA7), L'\u00A7');
  EXPECT_EQ(ToWide(0x80), L'\u20AC');
  EXPECT_EQ(win::WideToAnsi(L"\u20AC\u00A7"), "\x80\xA7");
}

TEST(CodePage1252, UnmappableBecomesQuestionMarkWithoutBestFit) {
  // U+2215 DIVISION SLASH and U+FF3C FULLWIDTH REVERSE SOLIDUS would best-fit to '/' and '\'.
  const wchar_t text[] = L"a\u2215b\uFF3Cc\u2024\U0001F600";
  char out[16] = {};
  BOOL usedDefault = FALSE;
  // Seven characters and the terminator make 8. The last one, U+1F600, is a single wchar_t here
  // and so yields one question mark; stored as a surrogate pair it would take two units.
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, -1, out, sizeof out, nullptr, &usedDefault), 8);
  EXPECT_STREQ(out, "a?b?c??");
  EXPECT_TRUE(usedDefault);
  const char star = '*';
  // A default character from the caller takes the place of the question mark, and the flag pointer
  // may be null.
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"\u2215", 1, out, 1, &star, nullptr), 1);
  EXPECT_EQ(out[0], '*');
}

TEST(CodePage1252, SizesTerminatorAndSmallBuffers) {
  // -1 counts the terminator; a zero size asks for the size.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, nullptr, 0), 4);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"abc", -1, nullptr, 0, nullptr, nullptr), 4);
  wchar_t small[3] = {L'x', L'x', L'x'};
  SetLastError(0);
  // The text needs four places with its terminator and the buffer has three, so the call fails
  // instead of cutting the text short.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, small, 3), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(small[0], L'x') << "nothing is written when the buffer is too small";
  // A source length of zero is an error and not an empty conversion, so callers must handle empty
  // text themselves.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 0, small, 3), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(MultiByteToWideChar(12345, 0, "abc", 3, small, 3), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(CodePageUtf8, RoundTripAndMalformedInput) {
  // The four characters take 1, 2, 3 and 4 bytes in UTF-8, so each sequence length is covered.
  const std::wstring text = L"a\u00E5\u20AC\U0001F600";
  const std::string utf8 = win::WideToUtf8(text);
  EXPECT_EQ(utf8, "a\xC3\xA5\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(win::Utf8ToWide(utf8), text);
  wchar_t out[8] = {};
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, out, 8), 5);
  EXPECT_EQ(std::wstring(out), text);
  // A lone continuation byte, an overlong '/' and an encoded surrogate each decode to U+FFFD.
  EXPECT_EQ(win::Utf8ToWide("\x80x\xC0\xAF"), L"\uFFFDx\uFFFD\uFFFD");
  // Each of the three bytes is replaced on its own, so one encoded surrogate yields three U+FFFD.
  EXPECT_EQ(win::Utf8ToWide("\xED\xA0\x80"), L"\uFFFD\uFFFD\uFFFD");
  // MB_ERR_INVALID_CHARS turns the silent replacement into a failure with its own error code.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "\x80", 1, out, 8), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
  const char q = '?';
  // UTF-8 can encode every character, so a default character is refused as an invalid parameter,
  // not ignored.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"a", 1, reinterpret_cast<char*>(out), 4, &q, nullptr), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(CodePage1252, CaseFolding) {
  EXPECT_EQ(win::FoldCase(L'a'), L'A');
  EXPECT_EQ(win::FoldCase(L'\u00E5'), L'\u00C5');
  // The division sign lies among the lower case letters but has no upper case; a plain subtraction
  // of 0x20 would turn it into the multiplication sign U+00D7.
  EXPECT_EQ(win::FoldCase(L'\u00F7'), L'\u00F7');
  // The upper case of U+00FF lies outside Latin-1, so it too cannot be found by the fixed distance
  // of 0x20.
  EXPECT_EQ(win::FoldCase(L'\u00FF'), L'\u0178');
  EXPECT_EQ(win::FoldCase(L'1'), L'1');
}
