#include "api/ExportTexts.h"

#include <cwchar>

#include "win/WinCodePage.h"

bool ExportResultTexts::Deliver(const std::string& narrow, const wchar_t** text) {
  if (narrow.size() > kMaxBytes) return false;
  // One wide character per byte of the code page, so the result fits.
  const std::wstring wide = win::AnsiToWide(narrow);
  result[wide.copy(result, kChars - 1)] = L'\0';
  *text = result;
  return true;
}

std::string ExportNarrowText(const wchar_t* text) { return text ? win::WideToAnsi(text) : std::string(); }

bool ExportNarrowPath(const wchar_t* path, std::string& narrow) {
  narrow.clear();
  if (path == nullptr) return false;
  const int length = static_cast<int>(std::wcslen(path));
  if (length == 0) return true;
  BOOL usedDefault = FALSE;
  const int bytes = WideCharToMultiByte(CP_ACP, 0, path, length, nullptr, 0, nullptr, &usedDefault);
  if (bytes <= 0 || usedDefault) return false;
  narrow.resize(static_cast<std::size_t>(bytes));
  return WideCharToMultiByte(CP_ACP, 0, path, length, narrow.data(), bytes, nullptr, &usedDefault) == bytes &&
         !usedDefault;
}
