/*
 * Converts texts between callers' wide strings and the narrow forms used inside, and hands results
 * out through fixed buffers. Both strict conversions first measure, then size the string and
 * convert, and they fail rather than substitute a character.
 */
#include "api/ExportTexts.h"

#include <cwchar>

#include "win/WinCodePage.h"

bool ExportResultTexts::Deliver(const std::string& narrow, const wchar_t** text) {
  // 500 bytes pass and 501 are refused, before the previous result is touched.
  if (narrow.size() > kMaxBytes) return false;
  // One wide character per byte of the code page, so the result fits.
  const std::wstring wide = win::AnsiToWide(narrow);
  // copy() returns the count written, so "abc" puts the terminator at index 3.
  result[wide.copy(result, kChars - 1)] = L'\0';
  *text = result;
  return true;
}

std::string ExportNarrowText(const wchar_t* text) { return text ? win::WideToAnsi(text) : std::string(); }

bool ExportHeldNarrowText(const wchar_t* text, std::string& narrow) {
  narrow.clear();
  if (text == nullptr) return false;
  const int length = static_cast<int>(std::wcslen(text));
  // A conversion of length 0 reports failure, so the empty text is accepted here.
  if (length == 0) return true;
  BOOL usedDefault = FALSE;
  const int bytes = WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, &usedDefault);
  if (bytes <= 0 || usedDefault) return false;
  narrow.resize(static_cast<std::size_t>(bytes));
  return WideCharToMultiByte(CP_ACP, 0, text, length, narrow.data(), bytes, nullptr, &usedDefault) == bytes &&
         !usedDefault;
}

bool ExportFilePath(const wchar_t* path, std::string& hostPath, std::string& reason) {
  hostPath.clear();
  if (path == nullptr || *path == L'\0') {
    reason = "no file name";
    return false;
  }
  const int length = static_cast<int>(std::wcslen(path));
  // The flag makes a lone surrogate fail with 0 instead of being replaced; the explicit length
  // keeps the terminator out of hostPath.
  const int bytes = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, path, length, nullptr, 0, nullptr, nullptr);
  hostPath.resize(static_cast<std::size_t>(bytes > 0 ? bytes : 0));
  if (bytes <= 0 ||
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, path, length, hostPath.data(), bytes, nullptr, nullptr) != bytes) {
    hostPath.clear();
    reason = "the file name is not Unicode text";
    return false;
  }
  return true;
}
