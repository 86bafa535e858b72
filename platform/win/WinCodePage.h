// Conversion between narrow and wide text, as Windows does it.
//
// The ANSI code page (CP_ACP) is Windows-1252. Every byte converts to a wide character:
// the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the
// control characters U+0081, U+008D, U+008F, U+0090 and U+009D, as Windows converts them.
// Going back, a wide character the code page cannot hold becomes the default character
// ('?' unless the caller gives one). There is no best-fit mapping: no character is
// replaced by a look-alike, so a conversion can never make a '\', '/' or '.' that was not
// there.
//
// CP_UTF8 is supported too; malformed input decodes to U+FFFD. Wide characters are 32-bit
// here and hold whole code points.
#pragma once

#include <string>
#include <string_view>

#include "win/WinTypes.h"

constexpr UINT CP_ACP = 0;
constexpr UINT CP_1252 = 1252;
constexpr UINT CP_UTF8 = 65001;

constexpr DWORD MB_PRECOMPOSED = 0x1;
constexpr DWORD MB_ERR_INVALID_CHARS = 0x8;
constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x400;
constexpr DWORD WC_ERR_INVALID_CHARS = 0x80;

// Converts cbMultiByte bytes (-1: up to and including the terminating NUL) into
// cchWideChar wide characters. Returns the number of wide characters written, or, when
// cchWideChar is 0, the number needed. Returns 0 on failure with the last error set:
// ERROR_INVALID_PARAMETER (unknown code page, bad sizes), ERROR_INSUFFICIENT_BUFFER,
// ERROR_NO_UNICODE_TRANSLATION (MB_ERR_INVALID_CHARS and malformed UTF-8).
int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                        LPWSTR lpWideCharStr, int cchWideChar);

// Converts cchWideChar wide characters (-1: up to and including the terminating NUL) into
// cbMultiByte bytes. Returns the bytes written, or the bytes needed when cbMultiByte is 0;
// 0 on failure with the last error set as above. For Windows-1252, lpDefaultChar (null:
// "?") replaces what the code page lacks, and *lpUsedDefaultChar tells whether it did;
// for CP_UTF8 both must be null.
int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                        LPBOOL lpUsedDefaultChar);

// The same conversions on whole strings, for the other stand-ins, which meet text at
// the operating system's boundary (UTF-8 there).
namespace win {

// One Windows-1252 byte as a wide character.
wchar_t Cp1252ToWide(unsigned char byte);
// The Windows-1252 byte of a wide character; false when the code page lacks it.
bool WideToCp1252(wchar_t ch, unsigned char& byte);

std::wstring AnsiToWide(std::string_view ansi);
std::string WideToAnsi(std::wstring_view wide);  // unmappable characters become '?'
std::string WideToUtf8(std::wstring_view wide);
std::wstring Utf8ToWide(std::string_view utf8);  // malformed sequences become U+FFFD

// Upper-case form of a character for the case-insensitive names of the file system and
// the registry: ASCII and the Latin-1/Windows-1252 letters fold, everything else stays.
wchar_t FoldCase(wchar_t ch);

}  // namespace win
